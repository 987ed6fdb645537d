/*
 * Answers config reads from the embedded defaults, with fetched values in front once they are in.
 * The fetch is a chain of callbacks started by the constructor: dependency check, setting the
 * defaults, then fetch and activate. Success, failure and an unready dependency all end in
 * FinishSync, which releases the callbacks held by WhenSynced.
 */
#include "app/remote_config/RemoteConfig.h"

#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "store/startup/FirebaseAppHelper.h"

namespace tessel {

RemoteConfigEmbedded::RemoteConfigEmbedded()
    : embededConfig(GameConfigs::Instance().GetFirebaseRemoteConfigDefaults()) {}

std::optional<QJsonValue> RemoteConfigEmbedded::GetConfigValue(const QString& configKey) const {
    if (embededConfig.contains(configKey)) return embededConfig[configKey];
    Log::Error("Get config from firebase failed because " + configKey + " does not exist.");
    return std::nullopt;
}

RemoteConfigFirebase::RemoteConfigFirebase() {
    store::FirebaseAppHelper::CheckAndFixDependenciesAsync(
        Guarded(this, [this](DependencyStatus) { OnDependencyChecked(); }));
}

std::optional<QJsonValue> RemoteConfigFirebase::GetConfigValue(const QString& configKey) const {
    // Until a fetch has succeeded the service isn't asked at all. A key that it doesn't know falls
    // through to the embedded defaults, which log the error if they lack it too.
    if (isInitialized) {
        if (const std::optional<QString> value = IRemoteConfigService::Instance().Value(configKey)) return *value;
    }
    return RemoteConfigEmbedded::GetConfigValue(configKey);
}

void RemoteConfigFirebase::WhenSynced(Callback callback) {
    // Runs the callback before returning, so a caller must be ready for it by then.
    if (isSynced) return callback();
    waiting.push_back(std::move(callback));
}

void RemoteConfigFirebase::OnDependencyChecked() {
    trace += "Dependency check completed\n";
    // Ends the sync without an error report; reads stay with the embedded defaults.
    if (!store::FirebaseAppHelper::IsDependencyReady()) return FinishSync();
    trace += "Dependency ready\n";
    IRemoteConfigService& service = IRemoteConfigService::Instance();
    trace += "Instance created\n";
    service.SetDefaults(embededConfig, Guarded(this, [this](const QString& error) { OnDefaultsSet(error); }));
}

void RemoteConfigFirebase::OnDefaultsSet(const QString& error) {
    if (!error.isEmpty()) return Fail(error);
    trace += "Default configs set\n";
    IRemoteConfigService::Instance().FetchAndActivate(
        Guarded(this, [this](const QString& failure) { OnFetched(failure); }));
}

void RemoteConfigFirebase::OnFetched(const QString& error) {
    if (!error.isEmpty()) return Fail(error);
    trace += "Fetch completed. New configs ready to use\n";
    // Must be set before FinishSync, as the waiting callbacks read their values through
    // GetConfigValue.
    isInitialized = true;
    FinishSync();
}

void RemoteConfigFirebase::Fail(const QString& error) {
    Logger::LogInfo(trace + "Msg:" + error, LOG_TAGS::GAME);
    Log::Exception(Error("Remote Init Exception"));
    FinishSync();
}

void RemoteConfigFirebase::FinishSync() {
    // The flag is raised and the list emptied before the first callback runs: one that calls
    // WhenSynced again is then answered at once, instead of being added to the list under
    // iteration.
    isSynced = true;
    for (const Callback& callback : std::exchange(waiting, {})) Log::Guard(callback);
}

}  // namespace tessel
