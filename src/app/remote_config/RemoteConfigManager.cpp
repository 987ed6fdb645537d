/*
 * Holds the one Firebase-backed source that typed reads go through.
 */
#include "app/remote_config/RemoteConfigManager.h"

#include "platform/system/PerRun.h"

namespace tessel {

IRemoteConfig& RemoteConfigManager::Strategy() {
    static PerRun<RemoteConfigFirebase> strategy;
    return *strategy;
}

}  // namespace tessel
