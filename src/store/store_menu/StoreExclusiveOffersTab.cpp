/*
 * Keeps one card for each valid exclusive offer in a paged view. Showing the tab, or a successful
 * purchase while it is shown, runs RefreshItems, which drops the cards of offers that are gone,
 * adds missing ones and returns to the first page. Its event subscriptions last from OnShow to
 * OnHide, so a purchase made in between two shows is picked up by the next one.
 */
#include "store/store_menu/StoreExclusiveOffersTab.h"

#include "app/audio/AudioManager.h"
#include "platform/scene/Templates.h"
#include "store/purchases/IAPManager.h"
#include "store/store_menu/ValidProducts.h"

namespace tessel::store {

void StoreExclusiveOffersTab::OnCreated() {
    previousBtn->OnClick.AddListener(this, [this] { NextPromotion(-1); });
    nextBtn->OnClick.AddListener(this, [this] { NextPromotion(1); });
}

void StoreExclusiveOffersTab::OnShow() {
    listening.Add(IAPManager::Instance().OnPurchaseCompleteEvent, this, &StoreExclusiveOffersTab::OnPurchaseComplete);
    StartCoroutine(RefreshItems(true));
    listening.Add(scrollPaging->onPageChanged, this, &StoreExclusiveOffersTab::OnPageChanged);
}

void StoreExclusiveOffersTab::OnPageChanged() {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
}

void StoreExclusiveOffersTab::OnPurchaseComplete(const PurchaseCompleteArgs& purchase) {
    if (purchase.IsSuccess()) StartCoroutine(RefreshItems(false));
}

Routine StoreExclusiveOffersTab::RefreshItems(bool isQuickChange) {
    const std::vector<ProductPtr> promotions = ValidProducts(PRODUCT_PLACES::STORE_EXCLUSIVE);
    // Loops over a copy, because erasing from `items` would invalidate the iterator the loop
    // stands on.
    for (const auto& [product, card] : std::map(items)) {
        if (std::ranges::count(promotions, product) > 0) continue;
        card->Destroy();
        items.erase(product);
    }
    co_await EndOfFrame();

    uiUpdater->SetState(int(promotions.empty() ? noOffer : offers));
    SetOfferCount(int(promotions.size()));
    for (const ProductPtr& product : promotions) {
        // A card that survived is reused and only given its product again.
        if (!items.contains(product))
            items[product] = Instantiate<StoreExclusiveOfferItem>(offerTemplate, scrollPaging->PageHolder());
        items[product]->SetProduct(product);
    }
    if (!promotions.empty()) scrollPaging->changeCurrentPage(0, isQuickChange);
}

}  // namespace tessel::store
