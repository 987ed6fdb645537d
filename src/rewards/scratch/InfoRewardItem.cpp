#include "rewards/scratch/InfoRewardItem.h"

namespace tessel::rewards {

void InfoRewardItem::SetData(const ScratchAndWinConfigViewModel::Item& item) {
    valueText->SetText(item.productItems.empty() ? QString()
                                                 : item.productItems.front().ToStringProductValue(false, true, true));
    probabilityText->SetKeyAndParams("SCRATCH_AND_WIN.REWARD_TIMES", {QString::number(item.itemProbability)});
}

}  // namespace tessel::rewards
