/*
 * Writes product amounts into the texts of a card. StoreItemElement keeps a copy of the items and
 * uses one of three layouts: all items in one text, the total of one kind in one slot, or one slot
 * for each item of that kind. MultiProductItem instead hands one item to each row, and the row, a
 * SingleProductItem, shows the slot of that item's kind.
 */
#include "store/cards/StoreItemElement.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"

namespace tessel::store {
namespace {

/// Chips and tessel money as a bare number; anything else in its own unit.
QString AmountOf(const ProductItem& item) {
    const bool isMoney = item.ProductType() == PRODUCT_TYPES::CHIP || item.ProductType() == PRODUCT_TYPES::TESSEL_MONEY;
    return isMoney ? StringUtils::ToDotNumber(item.Value()) : item.ToStringProductValue(false, false, true);
}

}  // namespace

void StoreItemElement::SetItems(const std::vector<ProductItem>& newItems) {
    items = newItems;
    ShowItems();
}

void StoreItemElement::OnActivated() {
    // A card hidden while the language changed missed the change.
    if (items) ShowItems();
    // Subscribes anew on each activation, because OnDeactivated clears `listening`.
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &StoreItemElement::ShowItems);
}

void StoreItemElement::ShowItems() {
    if (!items) return;
    if (fillType == FILL_TYPE::ONE_BY_ONE) {
        TextParams texts;
        for (const ProductItem& item : *items) texts.push_back(TextOf(item));
        if (singleItem) singleItem->SetParams(texts);
        // Shown even when the list is empty, unlike the GROUP layouts below, which hide the
        // element when nothing is kept.
        return SetActive(true);
    }
    // Filters a copy, since the full list is needed again when the language changes.
    std::vector<ProductItem> kept = *items;
    std::erase_if(kept, [this](const ProductItem& item) { return item.ProductType() != productType; });
    cumulateGroupValues ? ShowTotal(kept) : ShowEach(kept);
    SetActive(!kept.empty());
}

TextParam StoreItemElement::TextOf(const ProductItem& item) const {
    return Markup{item.ToStringProductValue(isChipShort, includeProductType, includeDollarIcon)};
}

void StoreItemElement::ShowTotal(const std::vector<ProductItem>& kept) {
    // `front()` and `last()` below need non-empty lists. Slots left as they were for an empty
    // `kept` do not show, because ShowItems then hides the whole element.
    if (groupItems.isEmpty() || kept.empty()) return;
    // `kept` holds a single kind, so the first collapsed item is taken as the whole total.
    const ProductItem total = ProductItem::ToCollapse(kept).front();
    // The first slot that is large enough wins, so the order of the slots matters. With maxima of
    // 100, 1000 and 10000, a total of 500 goes to the second, while 20000 fits none and goes to
    // the last.
    const auto fits = std::ranges::find_if(
        groupItems, [&](const ProductItemUI* slot) { return slot->maxValue >= double(total.Value()); });
    ProductItemUI* chosen = fits == groupItems.end() ? groupItems.last() : *fits;
    for (ProductItemUI* slot : groupItems) slot->SetIsActive(slot == chosen);
    chosen->valueText->SetParams({TextOf(total)});
}

void StoreItemElement::ShowEach(const std::vector<ProductItem>& kept) {
    // Runs over the slots, not the items: with two slots, a third item is not shown, and a single
    // item hides the second slot.
    for (int index = 0; index < groupItems.size(); ++index) {
        const bool hasItem = index < std::ssize(kept);
        groupItems[index]->SetIsActive(hasItem);
        if (hasItem) groupItems[index]->valueText->SetParams({TextOf(kept[index])});
    }
}

void SingleProductItem::SetItem(const ProductItem& item) {
    for (ProductItemUI* slot : kinds) {
        // An item whose kind has no slot here leaves them all hidden.
        const bool isItsKind = slot->productType == item.ProductType();
        slot->SetIsActive(isItsKind);
        if (isItsKind) slot->valueText->SetParams({Markup{AmountOf(item)}});
    }
}

void MultiProductItem::SetItems(const std::vector<ProductItem>& items) {
    for (int index = 0; index < rows.size(); ++index) {
        const bool hasItem = index < std::ssize(items);
        rows[index]->SetActive(hasItem);
        if (hasItem) rows[index]->SetItem(items[index]);
    }
}

}  // namespace tessel::store
