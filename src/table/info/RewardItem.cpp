/*
 * Shows an amount of chips as text, and runs the pot's breaking clip at speed 1 two seconds after
 * the request, or at speed -1 on activation.
 */
#include "table/info/RewardItem.h"

#include "ui/utils/ProductStringUtils.h"

namespace tessel {

void RewardItem::SetRewardAmount(qint64 amount) {
    // The full amount is kept, since the label may hold a shortened one.
    rewardAmount = amount;
    rewardText->SetText(shortToString ? ProductStringUtils::ChipShortToString(amount, true)
                                      : ProductStringUtils::ChipToString(amount));
}

void PotRewardItem::PlayBreakPotAnim() {
    if (IsActiveInScene()) StartCoroutine(BreakSoon());
}

Routine PotRewardItem::BreakSoon() {
    co_await WaitSeconds(2);
    Play(1);
}

void PotRewardItem::Play(float speed) {
    animator->SetSpeed(speed);
    animator->Play("Base Layer.PotBroken", 0);
}

}  // namespace tessel
