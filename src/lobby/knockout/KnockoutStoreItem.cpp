/*
 * Hands a product to the store card and loads its picture over a default one.
 */
#include "lobby/knockout/KnockoutStoreItem.h"

#include "protocol/products/MarketSettingsViewModel.h"

namespace tessel::lobby {

void KnockoutStoreItem::SetProduct(const ProductPtr& product) {
    storeItem->SetProduct(product);
    giftImage->SetDefaultSprite(defaultSprite);
    // Replaces the previous product's picture at once; without a product the default simply stays.
    giftImage->PhotoImage()->SetSprite(defaultSprite);
    if (product) giftImage->SetAssetUrl(product->Asset());
}

}  // namespace tessel::lobby
