/*
 * Starts the attribution service and sends the game server one report once the attribution data,
 * the Google ad id and a live connection are all there. The data and the id come through separate
 * callbacks in no fixed order, so each callback stores its part and calls TryToReport, which
 * returns while something is missing. A successful answer sets a stored flag that stops later
 * reports.
 */
#include "store/attribution/AdjustHelper.h"

#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountMessages.h"
#include "store/startup/StartedOnce.h"

namespace tessel::store {
namespace {

// Installed apps know it by this spelling.
constexpr char reportedKey[] = "adjust_attributation_send";

StartedOnce<AdjustHelper> instance;

bool IsAttributationSend() {
    return PlayerPrefsUtils::GetBool(reportedKey, false);
}

}  // namespace

void AdjustHelper::Init() {
    instance.Start("AdjustHelper is already initialized");
}

AdjustHelper::AdjustHelper() {
    SFSObserver::Instance().OnSetNotifications.AddListener(this, &AdjustHelper::OnSetNotifications);
    SFSObserver::Instance().OnSetAdjustAttribute.AddListener(this, &AdjustHelper::OnSetAdjustAttribute);
    IAttributionService::Instance().Start(BuildConfiguration());
}

// `onLogLine` captures nothing and needs no object, while `onAttributionChanged` calls back into
// this one and is therefore wrapped in Guarded.
IAttributionService::Configuration AdjustHelper::BuildConfiguration() {
    const GameConfigs::AdjustBuildConfigs build = GameConfigs::Instance().AdjustBuildConfig();
    return {.appToken = build.appToken,
            .isProduction = build.environment == GameConfigs::AdjustEnvironment::Production,
            .appSecret = {build.secretId, build.info1, build.info2, build.info3, build.info4},
            .logLevel = build.logLevel,
            .sendInBackground = build.sendInBackground,
            .launchDeferredDeeplink = build.launchDeferredDeeplink,
            .allowIdfaReading = true,
            .allowAdServicesInfoReading = true,
            .allowiAdInfoReading = true,
            .onLogLine = [](const QString& line) { Logger::LogInfo(line, LOG_TAGS::ADJUST); },
            .onAttributionChanged = Guarded(this, std::bind_front(&AdjustHelper::OnAttributionChanged, this))};
}

// Keeps the latest attribution, so a change that comes before the report is sent goes into it.
void AdjustHelper::OnAttributionChanged(const IAttributionService::Attribution& attribution) {
    attributionData = attribution;
    TryToReport();
}

void AdjustHelper::OnSetNotifications() {
    // After a successful report there is nothing left to collect, so the ad id is not asked for
    // again.
    if (IsAttributationSend()) return;
    IAttributionService& service = IAttributionService::Instance();
    attributionData = service.CurrentAttribution();
    service.GetGoogleAdId(Guarded(this, [this](const QString& id) {
        // An empty id is an answer too and is sent as "n/a"; an optional without a value means
        // that the id has not come yet.
        googlePlayId = id.isEmpty() ? "n/a" : id;
        TryToReport();
    }));
}

void AdjustHelper::TryToReport() {
    if (isRequestInProgress || IsAttributationSend()) return;
    if (!googlePlayId || !attributionData || !EngineSmartFoxManager::IsConnected()) return;
    // Raised before sending, so that another callback does not send a second request while this
    // one waits for its answer.
    isRequestInProgress = true;
    const IAttributionService::Attribution& from = *attributionData;
    SetAdjustAttributeRequest({from.trackerName, from.deviceId, googlePlayId, IAttributionService::Instance().Idfa(),
                               from.network, from.campaign, from.adGroup, from.creative, from.clickLabel})
        .Send();
}

void AdjustHelper::OnSetAdjustAttribute(const SetAdjustAttributeResponse& answer) {
    // The stored flag is set before the in-progress one falls, so after a success TryToReport
    // finds one of them raised throughout. After a failure neither is, and the next callback may
    // try again.
    if (answer.IsSuccess()) PlayerPrefsUtils::SetBool(reportedKey, true);
    isRequestInProgress = false;
}

}  // namespace tessel::store
