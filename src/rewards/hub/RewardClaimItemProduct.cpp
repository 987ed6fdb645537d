/*
 * Dresses one product cell: the plate and text colour come from the entry for the product's type,
 * the picture and amount from the product itself.
 */
#include "rewards/hub/RewardClaimItemProduct.h"

#include "app/GameManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {

const ArgsByProduct* RewardClaimItemProduct::ArgsOf(PRODUCT_TYPES type) const {
    for (const PRODUCT_TYPES wanted : {type, PRODUCT_TYPES::CHIP}) {
        const auto found = std::ranges::find(argsByProducts, wanted, &ArgsByProduct::productType);
        if (found != argsByProducts.end()) return *found;
    }
    return nullptr;
}

void RewardClaimItemProduct::SetProduct(const ProductItem& product) {
    // Without an entry for the type or for CHIP, the plate and colour stay as they were, while the
    // picture and amount are still set.
    if (const ArgsByProduct* args = ArgsOf(product.ProductType())) {
        rewardBg->SetSprite(args->bgSprite);
        rewardText->SetColor(args->textColor);
    }
    icon->SetSprite(GameManager::UiCommonSprites()->GetProductSprite(product.ProductType()));
    rewardText->SetMarkup(product.ToStringProductValue(false, false, true));
}

}  // namespace tessel::rewards
