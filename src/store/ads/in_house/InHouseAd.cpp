/*
 * Runs a panel that advertises one of the app's own offers, either a product or an exchange for a
 * premium feature. Load picks the offer from the online settings, fills the widgets and reports
 * the result through an event before it returns. Show reveals the panel and holds the close button
 * back for a moment. A click, a sent exchange or the close button then ends in FinishShow, which
 * reports the outcome and uses up the load.
 */
#include "store/ads/in_house/InHouseAd.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "platform/system/Log.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::store {

InHouseAd* InHouseAd::Init(const IInHouseAd& inHouseAdObj) {
    return Instantiate<InHouseAd>(inHouseAdObj.InHouseAdTemplate(), inHouseAdObj.InHouseAdParent());
}

void InHouseAd::OnCreated() {
    SFSObserver::Instance().OnProductExchangeSend.AddListener(this, &InHouseAd::OnProductExchangeSend);
    closeBtn->OnClick.AddListener(this, &InHouseAd::OnCancelBtnClicked);
}

void InHouseAd::Load(const QString& adPlace) {
    place = adPlace;
    // A listener of a card or a button that the load fills may ask again before this one ends.
    if (isAdLoadInProgress) return Logger::LogWarning("Load is inprogress");
    isAdLoadInProgress = true;
    const bool isSuccess = LoadOffer();
    isAdLoadInProgress = false;
    // A failed reload leaves an earlier success standing; only FinishShow lowers this flag.
    isAdLoaded = isAdLoaded || isSuccess;
    OnAdLoadCompleteEvent.Execute({isSuccess, place});
}

bool InHouseAd::LoadOffer() {
    // Offline there is nothing to sell, whatever settings an earlier sign-in left behind.
    if (GameManager::IsOffline() || !GameManager::OnlineGameSettings()) return false;
    const auto settings = GameManager::OnlineGameSettings();
    // The setting picks one kind of offer, and the other kind is not tried when that one finds
    // nothing.
    return settings->AppConfigs().InHouseAdIAP() ? LoadProduct(*settings) : LoadExchange(*settings);
}

bool InHouseAd::LoadProduct(const GameSettingsViewModel& settings) {
    const std::vector<ProductPtr> products = settings.MarketSettings().GetValidProducts(PRODUCT_PLACES::IN_HOUSE_AD);
    if (products.empty()) return false;
    // Only the first valid product is advertised, and the exchange widgets make way for it.
    storeItem->Fill(products.front());
    Scene::SetActive(exchangeParent, false);
    return true;
}

bool InHouseAd::LoadExchange(const GameSettingsViewModel& settings) {
    // Clears the product that an earlier load may have put in the card.
    storeItem->SetProduct(nullptr);
    Scene::SetActive(exchangeParent, true);
    for (const ProductExchangeViewModel& exchange : settings.PremiumFeatures()) {
        if (!exchange.IsOfferedAt(EXCHANGE_PLACES::IN_HOUSE_AD)) continue;
        exchangeButtonGroup->Load({exchange, STORE_PATHS::IN_HOUSE_AD});
        featureIcon->SetSprite(GameManager::UiCommonSprites()->GetProductSprite(exchange.ProductType()));
        featureText->SetKeyAndParams("NEED_EXCHANGE_" + EnumName(exchange.ProductType()), {});
        return true;
    }
    return false;
}

void InHouseAd::Show() {
    if (!isAdLoaded) return Log::Info("First call Load function");
    // A second call while the panel is up changes nothing: no new count, countdown or event.
    if (std::exchange(isAdOnScreen, true)) return;
    Scene::SetActive(adParent, true);
    ++showedCount;
    // A countdown left over from an earlier show would otherwise enable the close button too soon
    // in this one.
    StopAllCoroutines();
    StartCoroutine(EnableCloseSoon());
    OnAdOnScreenEvent.Execute();
}

Routine InHouseAd::EnableCloseSoon() {
    closeBtn->SetInteractable(false);
    co_await WaitSeconds(buttonEnableTime);
    closeBtn->SetInteractable(true);
}

void InHouseAd::Hide() {
    isAdOnScreen = false;
    Scene::SetActive(adParent, false);
}

void InHouseAd::OnCancelBtnClicked() {
    Hide();
    FinishShow(false);
}

void InHouseAd::OnProductExchangeSend() {
    // The observer is shared, so an exchange that is sent while the panel is hidden must not count
    // as a click on the ad.
    if (isAdOnScreen) FinishShow(true);
}

void InHouseAd::FinishShow(bool isClicked) {
    OnAdShowCompleteEvent.Execute({{place}, isClicked});
    isAdLoaded = false;
    isAdLoadInProgress = false;
    Hide();
}

}  // namespace tessel::store
