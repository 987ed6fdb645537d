/*
 * Fills one row of a prize list with the prize and its probability.
 */
#include "rewards/scratch/InfoRewardItem.h"

namespace tessel::rewards {

void InfoRewardItem::SetData(const ScratchAndWinConfigViewModel::Item& item) {
    // Only the first product is shown, and a prize without products leaves the text empty.
    valueText->SetText(item.productItems.empty() ? QString()
                                                 : item.productItems.front().ToStringProductValue(false, true, true));
    // The probability goes in twice, as the count and as the text parameter.
    probabilityText->SetCountKeyAndParams("SCRATCH_AND_WIN.REWARD_TIMES", qint64(item.itemProbability),
                                          {QString::number(item.itemProbability)});
}

}  // namespace tessel::rewards
