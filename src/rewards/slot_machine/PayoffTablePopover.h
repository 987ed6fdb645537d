/*
 * Keeps the data behind a scrolling pay table, one row for each combination, so that a row can be
 * filled whenever the list asks for it.
 */
#pragma once

#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/mini_games/SlotMachineMessages.h"
#include "rewards/slot_machine/Slot.h"
#include "rewards/slot_machine/SlotMachineInfoListItem.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::rewards {

/// Half of the pay table.
class PayoffTablePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);

public:
    using Combo = SlotMachineConfigViewModel::Combo;

    void UpdateScroolView(std::vector<Combo> combos, std::vector<int> itemIds, QList<SlotItemData*> pictures);
    virtual void Reload(int index, SlotMachineInfoListItem& item);
    int Count() const { return int(currentCombos.size()); }

private:
    std::vector<Combo> currentCombos;
    // Runs parallel to itemData: the id at a place here is shown by the picture at the same place
    // there.
    std::vector<int> currentConfigItemIds;
    QList<SlotItemData*> itemData;
};

}  // namespace tessel::rewards
