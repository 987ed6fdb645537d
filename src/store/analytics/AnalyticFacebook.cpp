/*
 * Maps a few game events onto Facebook's app event names and parameter keys, and hands each
 * straight to FacebookAuthenticator::LogAppEvent without a queue of its own. Checkout and purchase
 * share Basket, so both describe the item with the same keys.
 */
#include "store/analytics/AnalyticFacebook.h"

#include "net/facebook/FacebookAuthenticator.h"

namespace tessel::store {
namespace {

// fb_num_items is fixed at 1, as one call stands for one product. The store path serves as the
// content type.
QVariantMap Basket(const QString& productId, const QString& currencyCode, STORE_PATHS path) {
    return {{"fb_content_type", EnumName(path)},
            {"fb_content_id", productId},
            {"fb_currency", currencyCode},
            {"fb_num_items", 1}};
}

}  // namespace

void AnalyticFacebook::LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                                        STORE_PATHS path) {
    FacebookAuthenticator::LogAppEvent("fb_mobile_initiated_checkout", float(price),
                                       Basket(productId, currencyCode, path));
}

void AnalyticFacebook::LogPurchase(const QString& productId, double price, const QString& currencyCode, const QString&,
                                   const QString&, bool, STORE_PATHS path) {
    FacebookAuthenticator::LogAppEvent("fb_mobile_purchase", float(price), Basket(productId, currencyCode, path));
}

void AnalyticFacebook::LevelUp(int level) {
    FacebookAuthenticator::LogAppEvent("fb_mobile_level_achieved", {}, {{"fb_level", level}});
}

// The rating is the event's value, and the maximum of 5 gives its scale.
void AnalyticFacebook::RateUsClicked(const QString&, int rate) {
    FacebookAuthenticator::LogAppEvent("fb_mobile_rate", float(rate), {{"fb_max_rating_value", "5"}});
}

// Sent for unfinished exits too; fb_success tells them apart with "1" or "0".
void AnalyticFacebook::TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) {
    FacebookAuthenticator::LogAppEvent("fb_mobile_tutorial_completion", {},
                                       {{"fb_content_id", EnumName(tutorialType)},
                                        {"fb_description", exitType},
                                        {"fb_success", isFinished ? "1" : "0"}});
}

// Carries the setting's name but neither its state nor its place.
void AnalyticFacebook::SettingOpened(const QString& setting, bool, const QString&) {
    FacebookAuthenticator::LogAppEvent("fb_mobile_content_view", {}, {{"fb_content_type", setting}});
}

void AnalyticFacebook::GamePlaySceneOpened() {
    FacebookAuthenticator::LogAppEvent("fb_mobile_activate_app");
}

}  // namespace tessel::store
