/*
 * Draws one day of the strip by comparing its zero-based position with the record's current day.
 */
#include "rewards/bonuses/LoyaltyDayItem.h"

namespace tessel::rewards {

void LoyaltyDayItem::SetIndex(int shown, const DailyRewardViewModel& record) {
    index = shown;
    const int today = record.LoyaltyIndex();
    const auto& ladder = record.LoyaltyRewards();
    const bool isLast = size_t(shown) + 1 == ladder.size();
    SetShowsChips(shown >= today);
    // Days beyond the last icon reuse it: with 4 icons, day index 6 takes icon 3.
    if (!chipIcons.isEmpty()) chipImage->SetSprite(chipIcons[std::min(shown, int(chipIcons.size()) - 1)]);
    SetItemState(int(shown < today ? ITEM_STATE::BEFORE_DAY : ITEM_STATE::DAY));
    if (shown >= today && size_t(shown) < ladder.size())
        chipValue->SetMarkup(ladder[shown].ToStringProductValue(false, true, true));
    // Must run before the test below, which reads the value set here.
    SetIsToday(shown == today);
    if (isToday) {
        dayText->SetKeyAndParams("LOYALTY_BONUS.TODAY", {});
        chipValue->SetColor(todayChipColor);
    } else {
        // In a ladder of 7, index 6 reads "7+" and index 5 reads "6".
        const QString day = QString::number(shown + 1) + (isLast ? "+" : "");
        dayText->SetKeyAndParams("LOYALTY_BONUS.DAY", {day});
        chipValue->SetColor(afterChipColor);
    }
}

}  // namespace tessel::rewards
