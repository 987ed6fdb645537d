/*
 * Fills a scrolling list with one row for each prize in the wheel config, showing its icon, amount
 * and chance.
 */
#include "rewards/fortune_wheel/DisplayChancePopover.h"

#include "platform/system/Error.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {

void WheelChanceInfoItem::SetData(const FortuneWheelItemModel& item) {
    rewardIcon->SetSprite(UICommonSprites::GetSpriteByProduct(rewardTypes, item.ProductItem().ProductType()));
    rewardText->SetMarkup(item.ProductItem().ToStringProductValue(false, false, true));
    chanceText->SetText("%" + QString::number(item.DisplayChance()));
}

void DisplayChancePopover::Show(const BaseOfWheelConfigViewModel& config) {
    BaseOfPopover::Show();
    animator->SetTrigger("goIn");
    items = config.Items();
    // The row callback holds its own copy of the prizes, so rows filled later during scrolling do
    // not depend on the member. The negative test comes before the cast to size_t, which would
    // turn -1 into a huge number.
    scrollView->Setup<WheelChanceInfoItem>(items.size(), [shown = items](int index, WheelChanceInfoItem& row) {
        if (index < 0 || size_t(index) >= shown.size()) throw Error("Index cant be lower than combo count.");
        row.SetData(shown[index]);
    });
}

}  // namespace tessel::rewards
