/*
 * Shows or hides the video card, moving it behind its siblings when shown, and writes the reward's
 * amount, or an empty text without a reward.
 */
#include "store/cards/StoreRewardedVideoItem.h"

#include "app/utils/StringUtils.h"

namespace tessel::store {

void StoreRewardedVideoItem::SetStatus(bool isShown) {
    SetActive(isShown);
    if (isShown) SetAsLastSibling();
}

void StoreRewardedVideoItem::UpdateRewardTxt() {
    const std::optional<ProductItem> reward = CurrentReward();
    productTitle->SetParams({reward ? StringUtils::ToDotNumber(reward->Value()) : QString()});
}

}  // namespace tessel::store
