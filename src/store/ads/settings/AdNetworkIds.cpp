/*
 * Collects the ids that the ad networks need, from the settings response first and from a bundled
 * asset second. The constructor reads each network entry in turn, and a later entry for the same
 * network replaces an earlier one. Only then does it fill the gaps for Chartboost and the engine's
 * ads, so values from the response win.
 */
#include "store/ads/settings/AdNetworkIds.h"

#include "app/utils/JsonUtils.h"
#include "platform/system/Json.h"
#include "platform/system/PerRun.h"
#include "store/ads/settings/AdPlace.h"

namespace tessel::store {

using JsonUtils::TryToGetOrDefault;

// A file that cannot be read counts as an empty object, so construction still succeeds, without
// any arguments.
AdmedianConfigs::AdmedianConfigs()
    : currentArgs(Json::ReadFile(":/assets/config/AdmedianConfigs.json")
                      .value_or(QJsonObject())
                      .value("androidArgs")
                      .toObject()) {}

const AdmedianConfigs& AdmedianConfigs::Instance() {
    static PerRun<AdmedianConfigs> configs;
    return *configs;
}

AdNetworkIds::AdNetworkIds(const QJsonObject& root) {
    for (const QJsonValue& network : TryToGetOrDefault<QJsonArray>(root, "adNetworks"))
        Read(RequireJsonObject(network));
    FillFromAsset();
}

void AdNetworkIds::Read(const QJsonObject& network) {
    const int id = TryToGetOrDefault(network, "network_id", 0);
    // A key whose value is null counts as absent.
    const auto hasValue = [&](const char* key) { return network.contains(key) && !network[key].isNull(); };
    const AdmedianConfigs& defaults = AdmedianConfigs::Instance();

    // The id and signature are accepted only as a pair. An entry with just one of them is passed
    // over without a log line, and the asset supplies both.
    if (id == int(AD_NETWORKS::CHARTBOOST) && hasValue("appId") && hasValue("appSignature")) {
        ChartboostAppId = Json::TextOf(network["appId"]);
        ChartboostAppSignature = Json::TextOf(network["appSignature"]);
    } else if (id == int(AD_NETWORKS::ENGINE)) {
        EngineAdsId = TryToGetOrDefault(network, "appId", defaults.EngineAdsId());
    } else if (id == int(AD_NETWORKS::ADCOLONY)) {
        AdColonyAppId = TryToGetOrDefault(network, "appId", defaults.AdColonyAppId());
    } else if (id == int(AD_NETWORKS::IN_HOUSE_OLD) || id < 0 || id > int(AD_NETWORKS::APPLOVIN_MAX)) {
        Log::Error("Add Network Setting is not handled");
    }
}

void AdNetworkIds::FillFromAsset() {
    const AdmedianConfigs& defaults = AdmedianConfigs::Instance();
    // Both are replaced together, so an id from the response is never joined with the asset's
    // signature.
    if (ChartboostAppId.isEmpty()) {
        ChartboostAppId = defaults.ChartboostAppId();
        ChartboostAppSignature = defaults.ChartboostAppSignature();
    }
    if (EngineAdsId.isEmpty()) EngineAdsId = defaults.EngineAdsId();
}

QString AdNetworkIds::ToString() const {
    // The signature is a credential, so the log only tells whether there is one.
    return QString("[AdNetworkIds: ChartboostAppId=%1, ChartboostAppSignature=%2, EngineAdsId=%3]")
        .arg(ChartboostAppId, QString(ChartboostAppSignature.isEmpty() ? "" : "***"), EngineAdsId);
}

}  // namespace tessel::store
