/*
 * Sets the ribbon's state from the promotion settings on each activation, and fills in a number
 * only for the two tags that have one.
 */
#include "lobby/promotions/PromotionLabel.h"

#include "app/GameManager.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::lobby {

void PromotionLabel::OnActivated() {
    const PromotionSettingsViewModel& promotion = GameManager::OnlineGameSettings()->PromotionSettings();
    // A number that matches no tag is treated as NONE.
    const auto tag = EnumFromInt<PromotionMainMenuTag>(promotion.MainMenuTag()).value_or(PromotionMainMenuTag::NONE);
    labelStates->SetState(tag);
    if (tag == PromotionMainMenuTag::GET_X_CHIPS) multipleText->SetParams({promotion.MultipleCount()});
    if (tag == PromotionMainMenuTag::DISCOUNT) discountText->SetParams({promotion.Discount()});
}

}  // namespace tessel::lobby
