/*
 * Fills a scrolling pay table: the combinations, ids and pictures are stored first, because the
 * list's callback builds its rows from them through Reload.
 */
#include "rewards/slot_machine/PayoffTablePopover.h"

#include "platform/system/Error.h"

namespace tessel::rewards {

void PayoffTablePopover::UpdateScroolView(std::vector<Combo> combos, std::vector<int> itemIds,
                                          QList<SlotItemData*> pictures) {
    currentCombos = std::move(combos);
    currentConfigItemIds = std::move(itemIds);
    itemData = std::move(pictures);
    infinityScrollView->SetColumns(1);
    infinityScrollView->Setup<SlotMachineInfoListItem>(
        currentCombos.size(), [this](int index, SlotMachineInfoListItem& row) { Reload(index, row); });
}

void PayoffTablePopover::Reload(int index, SlotMachineInfoListItem& item) {
    if (index < 0 || index >= Count()) throw Error("Index cant be lower than combo count.");
    QStringList pictures;
    // Ids become pictures by their place in currentConfigItemIds: with ids {5, 8, 9}, 8 gives
    // picture 1. An unlisted id falls back to picture 0, -1 is left out so that later pictures
    // move up, and a place beyond itemData gives an empty name, which hides it.
    for (const int id : currentCombos[index].comboIndexes) {
        if (id == -1) continue;
        const auto found = std::ranges::find(currentConfigItemIds, id);
        const int picture = found == currentConfigItemIds.end() ? 0 : int(found - currentConfigItemIds.begin());
        pictures.append(picture < itemData.size() ? itemData[picture]->sprite : QString());
    }
    item.SetInfoItem(pictures, currentCombos[index].rewardCoefficient);
}

}  // namespace tessel::rewards
