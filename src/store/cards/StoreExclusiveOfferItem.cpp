/*
 * Shows an offer's pop-up inside a page and sets the page's state to match. SetProduct starts from
 * LOADING, creates the pop-up if there is none yet, and then shows it as READY or TIME_OUT.
 */
#include "store/cards/StoreExclusiveOfferItem.h"

#include "lobby/promotions/PromotionPopup.h"
#include "lobby/promotions/ShowCases.h"
#include "platform/scene/Templates.h"

namespace tessel::store {

void StoreExclusiveOfferItem::SetProduct(const ProductPtr& offer) {
    product = offer;
    uiUpdater->SetState(EXCLUSIVE_UI_STATES::LOADING);
    if (!item) LoadPromoFromAddressable();
    // Tested again, because the load leaves `item` null when no template is found.
    if (item) ShowPromotion();
}

void StoreExclusiveOfferItem::LoadPromoFromAddressable() {
    QQmlComponent* popup = lobby::ShowCaseBaseItem::FindTemplate(product->Asset() + popupPostfix);
    if (!popup) return;
    item = Instantiate<lobby::PromotionPopup>(popup, popupParent, false);
    item->SetArgs(product, true);
}

void StoreExclusiveOfferItem::ShowPromotion() {
    uiUpdater->SetState(product->IsAvailable() ? EXCLUSIVE_UI_STATES::READY : EXCLUSIVE_UI_STATES::TIME_OUT);
    // Moves an open page to TIME_OUT when the offer runs out; a product without a time limit
    // passes an empty callback instead.
    const Callback onTimeOver = Guarded(this, [this] { uiUpdater->SetState(EXCLUSIVE_UI_STATES::TIME_OUT); });
    item->Show(std::nullopt, product->IsTimeLimited() ? onTimeOver : Callback(), false);
}

}  // namespace tessel::store
