/*
 * Picks the IAnalytic events that are passed on to Facebook; an event not overridden here keeps
 * the behaviour it has in IAnalytic.
 */
#pragma once

#include "store/analytics/IAnalytic.h"

namespace tessel::store {

/// Reports purchases and milestones as Facebook app events.
class AnalyticFacebook : public IAnalytic {
public:
    void LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                          STORE_PATHS path) override;
    // orderId, receipt and isProduction come with the shared signature; the event is built from
    // the product, price, currency and path.
    void LogPurchase(const QString& productId, double price, const QString& currencyCode, const QString& orderId,
                     const QString& receipt, bool isProduction, STORE_PATHS path) override;
    void LevelUp(int level) override;
    void RateUsClicked(const QString& place, int rate) override;
    void TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) override;
    void SettingOpened(const QString& setting, bool state, const QString& place) override;
    void GamePlaySceneOpened() override;
};

}  // namespace tessel::store
