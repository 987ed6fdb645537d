/*
 * Fills a product cell from an item, or hides it when there is none. The item's type picks both
 * the picture and, through GetGroup, the colour group that TintLabel looks up in the configured
 * list.
 */
#include "ui/products/ProductItemComponent.h"

#include "app/GameManager.h"
#include "protocol/products/ProductItem.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel {

void ProductItemComponent::SetData(const ProductItem* item, const Sprite& customBackground) {
    SetActive(item != nullptr);
    if (!item) return;
    value->SetMarkup(item->ToStringProductValue(true, false, true));
    icon->SetSprite(GameManager::UiCommonSprites()->GetProductSprite(item->ProductType()));
    if (background) background->SetSprite(customBackground);
    if (label) TintLabel(GetGroup(item->ProductType()));
}

void ProductItemComponent::TintLabel(LABEL_PRODUCT_GROUP group) {
    // The first entry for a group wins; a group without an entry leaves the label's colour as it
    // was.
    const auto entry = std::ranges::find(colors, group, &ColorByProductGroup::productGroup);
    if (entry != colors.end()) label->SetColor((*entry)->color);
}

LABEL_PRODUCT_GROUP ProductItemComponent::GetGroup(PRODUCT_TYPES type) {
    using enum PRODUCT_TYPES;
    constexpr std::array premiumFeatures{REMOVE_ADS, PRIVATE_TABLE,  ADD_BUDDY, WHO_VIEW,
                                         DISCOVERY,  EMOJI_STANDARD, EMOJI_GIF, EMOJI_STICKERS};
    // Checked before the name lookup, because these types share one group. A type that matches
    // neither way counts as CHIP.
    if (std::ranges::count(premiumFeatures, type) > 0) return LABEL_PRODUCT_GROUP::PREMIUM_FEATURES;
    // The memberships and tessel money each have a group of their own name.
    return EnumFromName<LABEL_PRODUCT_GROUP>(EnumName(type)).value_or(LABEL_PRODUCT_GROUP::CHIP);
}

}  // namespace tessel
