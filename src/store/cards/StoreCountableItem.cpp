/*
 * Fills a product card with its picture and tag, and a chip card with its bonus items too. Fill
 * calls SetProduct before the virtual SetArg, because the chip card's SetArg reads Product().
 */
#include "store/cards/StoreCountableItem.h"

#include "app/logging/Logger.h"
#include "ui/products/ProductItemComponent.h"

namespace tessel::store {

void StoreCountableItem::Fill(const ProductPtr& productItem, int index) {
    SetProduct(productItem);
    if (productItem) SetArg(index, productItem->Asset(), productItem->Tag());
}

void StoreCountableItem::SetArg(int index, const QString& assetUrl, STORE_ITEM_PRODUCT_TAGS productTag) {
    if (defaultIcons.isEmpty())
        Logger::LogError("You didn't assign any icon to default icons on store countable item! Index: " +
                         QString::number(index));
    // An index past the end takes the last icon: with three icons, index 5 becomes 2. With no
    // icons it becomes -1, for which `value` gives an empty string.
    gifImage->SetDefaultSprite(defaultIcons.value(std::min(index, int(defaultIcons.size()) - 1)));
    gifImage->SetAssetUrl(assetUrl);
    SetIsTagged(productTag != STORE_ITEM_PRODUCT_TAGS::STANDART);
}

void StoreChipItem::OnCreated() {
    StoreCountableItem::OnCreated();
    itemPool.emplace(itemTemplate, itemParent, 0, INT_MAX, true);
}

void StoreChipItem::SetArg(int index, const QString& assetUrl, STORE_ITEM_PRODUCT_TAGS productTag) {
    StoreCountableItem::SetArg(index, assetUrl, productTag);
    itemPool->ResetObjects();
    // A product with a single item leaves nothing after `drop(1)`, so no bonus is added.
    for (const ProductItem& bonus : Product()->Items() | std::views::drop(1))
        itemPool->GetObject<ProductItemComponent>()->SetData(&bonus);
}

}  // namespace tessel::store
