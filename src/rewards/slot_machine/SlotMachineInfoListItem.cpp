/*
 * Shows a combination in a fixed set of picture places and switches off those left over, so a
 * reused row keeps nothing of its last combination.
 */
#include "rewards/slot_machine/SlotMachineInfoListItem.h"

#include "platform/system/Error.h"

namespace tessel::rewards {

void SlotMachineInfoListItem::SetInfoItem(const QStringList& pictures, int multiplier) {
    // Fewer pictures than places are fine; more would be cut off unseen.
    if (comboItems.size() < pictures.size()) throw Error("Item count should be at least combo sprite count!");
    for (int i = 0; i < comboItems.size(); ++i) {
        const bool isSet = i < pictures.size() && !pictures[i].isEmpty();
        comboItems[i]->SetActive(isSet);
        if (isSet) comboItems[i]->SetSprite(Sprite(pictures[i]));
    }
    rewardText->SetText("x" + QString::number(multiplier));
}

}  // namespace tessel::rewards
