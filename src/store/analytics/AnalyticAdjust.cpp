/*
 * Sends store, purchase, game and ad revenue events to the attribution service. Apart from ad
 * revenue, each event goes under a token that is looked up in the build configuration at the time
 * of the call, and of these only a purchase carries details.
 */
#include "store/analytics/AnalyticAdjust.h"

#include "app/config/GameConfigs.h"
#include "platform/services/AttributionService.h"

namespace tessel::store {
namespace {

GameConfigs::AdjustBuildConfigs Configs() {
    return GameConfigs::Instance().AdjustBuildConfig();
}

IAttributionService& Service() {
    return IAttributionService::Instance();
}

}  // namespace

void AnalyticAdjust::StoreOpen(STORE_PATHS) {
    Service().TrackEvent(Configs().storeOpen);
}

void AnalyticAdjust::LogStartCheckout(double, const QString&, const QString&, STORE_PATHS) {
    Service().TrackEvent(Configs().startCheckout);
}

// A test purchase passes in the Sandbox environment alone; a production purchase passes in any.
void AnalyticAdjust::LogPurchase(const QString&, double price, const QString& currencyCode, const QString& orderId,
                                 const QString&, bool isProduction, STORE_PATHS) {
    // A test purchase is no revenue.
    if (!isProduction && Configs().environment != GameConfigs::AdjustEnvironment::Sandbox) return;
    Service().TrackEvent(Configs().logPurchase, IAttributionService::Purchase{price, currencyCode, orderId});
}

void AnalyticAdjust::GameFinish(GAME_STATUSES, GAME_TYPES) {
    Service().TrackEvent(Configs().gameFinish);
}

void AnalyticAdjust::LevelUp(int) {
    Service().TrackEvent(Configs().levelUp);
}

// Revenue is labelled USD as a fixed text, with no conversion here.
void AnalyticAdjust::OnAdRevenuePaidEvent(const QString&, const AdInfo& adInfo) {
    Service().TrackAdRevenue(
        {"applovin_max_sdk", adInfo.revenue, "USD", adInfo.networkName, adInfo.adUnitIdentifier, adInfo.placement});
}

}  // namespace tessel::store
