/*
 * Holds the cards of the exclusive offers by product, so that a refresh can keep, drop or add
 * single cards, and the subscriptions that live from OnShow to OnHide.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "store/cards/StoreExclusiveOfferItem.h"
#include "ui/paging/ScrollPaging.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::store {

struct PurchaseCompleteArgs;

/// The exclusive offers, one to a page.
class StoreExclusiveOffersTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_TEMPLATE(offerTemplate);
    SCENE_REF(ScrollPaging, scrollPaging);
    SCENE_REF(Button, previousBtn);
    SCENE_REF(Button, nextBtn);
    SCENE_STATE(int, offerCount, SetOfferCount, 0);

public:
    void NextPromotion(int direction) { scrollPaging->Next(direction); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override { listening.Clear(); }

private:
    // Passed to `uiUpdater` as plain numbers, so these values must match its states.
    enum State { offers = 1, noOffer = 2 };

    Routine RefreshItems(bool isQuickChange);
    void OnPurchaseComplete(const PurchaseCompleteArgs& purchase);
    void OnPageChanged();

    // RefreshItems is the one place that adds or removes entries.
    std::map<ProductPtr, StoreExclusiveOfferItem*> items;
    Subscriptions listening;
};

}  // namespace tessel::store
