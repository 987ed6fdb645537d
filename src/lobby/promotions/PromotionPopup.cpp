/*
 * Shows one offer with its countdown. SetArgs must come before the Show that takes a path, since
 * that one requires the product and counts from its remaining time. Deactivation stops the
 * countdown.
 */
#include "lobby/promotions/PromotionPopup.h"

#include "app/audio/AudioManager.h"
#include "platform/system/Error.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "store/cards/StoreCountableItem.h"
#include "store/purchases/IAPManagerHelper.h"

namespace tessel::lobby {

PromotionPopup::PromotionPopup() : timer([this](Timer& left) { timerText->SetText(left.ToStringHHDDMM()); }) {}

void PromotionPopup::SetArgs(std::shared_ptr<ProductViewModel> offered, bool asExclusive) {
    product = std::move(offered);
    isExclusive = asExclusive;
    storeItem->Fill(product);
    Scene::SetActive(timerText->parentItem(), product->IsTimeLimited());
    Scene::SetActive(closeBtn, !isExclusive);
    Scene::SetActive(blackFilter, !isExclusive);
}

void PromotionPopup::Show(std::optional<STORE_PATHS> path, Callback onTimeOver, bool delayButton) {
    isShowBefore = true;
    // OnShow takes no arguments, so this flag carries the choice over to it.
    isButtonDelayed = delayButton;
    timer.Stop();
    // Clears the callback of the former show, which would otherwise stay in place when this one
    // passes none.
    timer.SetOnTimeOver({});
    timer.Start(double(Require(product, "The offer")->Time().RemainingTime()));
    if (onTimeOver) timer.SetOnTimeOver([onTimeOver](Timer&) { onTimeOver(); });
    if (path) store::IAPManagerHelper::InformOpenStore(*path);
    BaseOfPopover::Show();
}

void PromotionPopup::OnShow() {
    if (isExclusive) return;
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    if (isButtonDelayed) delayedObjects->StartTimer();
}

void PromotionPopup::OnDeactivated() {
    timer.Stop();
    BaseOfPopover::OnDeactivated();
}

}  // namespace tessel::lobby
