#include "store/recording/RecordingTrackerManager.h"

#include "app/remote_config/RemoteConfigManager.h"
#include "platform/system/PerRun.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/recording/SmartlookRecorder.h"

namespace tessel::store {

RecordingTrackerManager::RecordingTrackerManager() : recorder(std::make_shared<SmartlookRecorder>()) {}

RecordingTrackerManager& RecordingTrackerManager::Instance() {
    static PerRun<RecordingTrackerManager> instance;
    return *instance;
}

IRecordingTracker& RecordingTrackerManager::CurrentTracker() const {
    return *recorder;
}

void RecordingTrackerManager::Initialize() {
    RemoteConfigManager::GetConfigAsync(RemoteConfigKeys::RECORDING_TRACKER_ENABLED, false, &Instance(),
                                        [](bool isEnabled) {
                                            if (!isEnabled) return;
                                            Instance().CurrentTracker().Initialize();
                                            AnalyticFactory::RegisterEvents(Instance().recorder);
                                        });
}

}  // namespace tessel::store
