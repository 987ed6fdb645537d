#pragma once

#include "store/analytics/IAnalytic.h"

namespace tessel::store {

/// Reports what a campaign is judged by to the attribution service, under the configured tokens.
class AnalyticAdjust : public IAnalytic {
public:
    void StoreOpen(STORE_PATHS path) override;
    void LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                          STORE_PATHS path) override;
    void LogPurchase(const QString& productId, double price, const QString& currencyCode, const QString& orderId,
                     const QString& receipt, bool isProduction, STORE_PATHS path) override;
    void GameFinish(GAME_STATUSES gameStatus, GAME_TYPES gameType) override;
    void LevelUp(int level) override;
    void OnAdRevenuePaidEvent(const QString& adUnitId, const AdInfo& adInfo) override;
};

}  // namespace tessel::store
