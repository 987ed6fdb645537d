// How a CellController marks the slots for a held tile, and takes its drop.
#include "games/okey/areas/CellController.h"

namespace tessel::okey {

// Starts from a clean area each time, so a tile without the MELD highlight leaves no marks behind.
// For any other tile it runs both searches on that tile alone and marks the slot of each okey it
// could replace and the first slot beyond each group end it could join.
void CellController::ShowHighlight(CardActor* cardActor) {
    ClearHighlight();
    if (cardActor->Highlight() != CardActor::HIGHLIHTS::MELD) return;

    ReplaceCardItems swaps;
    GetCardsCanReplace({cardActor}, swaps, {});
    for (const ReplaceCardItem& swap : swaps) Mark(SlotOfOkey(swap));
    for (const AddCardItem& add : GetCardsCanBeAdded({cardActor}, {}, {})) {
        Mark(GetSlotIndex(add.groupIndex, add.addWay, 0));
    }
}

void CellController::Mark(std::optional<SlotIndex> slot) {
    // A place without a slot is passed over, so callers can hand on the result of a slot lookup
    // unchecked.
    if (!slot) return;
    GetSlotByIndex(*slot).isPuttable = true;
    QQuickItem* marker = highlightPool->GetObject();
    Scene::SetPosition(marker, GetSlotPos(*slot));
    Scene::SetAsLastSibling(marker);
}

void CellController::ClearHighlight() {
    highlightPool->ResetObjects();
    for (const Slot& slot : ActiveSlots()) GetSlotByIndex(slot.Index).isPuttable = false;
}

bool CellController::Put(const tessel::CardActors& cards, bool, bool) {
    if (cards.size() > 1) throw Error("Only one tile put is supported.");
    const std::vector<SlotIndex> nearest = FindNearest(PositionsOf(cards), false).slotIndexes;
    if (nearest.empty()) return false;

    const SlotIndex slot = nearest.front();
    CardActor* tile = cards.first();
    // Read before the put, because afterwards the slot holds the new tile and a swap could no
    // longer be told from an add.
    const CardActor* lying = GetSlotByIndex(slot).Card;
    Put(slot, tile, putSeconds, false, true);
    if (lying) {
        OnReplaceCard.Execute(ReplaceCardItem(GroupHolding(lying), tile, lying->Id()));
    } else {
        OnAddCard.Execute(AddCardItem(GetGroupIndex(slot), tile, GetAddWay(slot)));
    }
    return true;
}

// Compares rows only: the answer is the group whose first tile lies in the row of the slot, or -1
// if no group does.
int CellController::GetGroupIndex(SlotIndex slot) const {
    for (const auto& [index, group] : groups) {
        const std::optional<SlotIndex> first = IndexOnSlot(group.Cards.first());
        if (first && first->Row == slot.Row) return index;
    }
    return -1;
}

int CellController::GroupHolding(const CardActor* card) const {
    for (const auto& [index, group] : groups) {
        if (group.Cards.contains(card)) return index;
    }
    return -1;
}

// Only the columns left of the slot count, so the tile just put there does not disturb the answer.
// With a group in columns 3 to 5, a drop in column 6 meets column 3 and gives RIGHT, while a drop
// in column 2 meets nothing and gives LEFT.
ADD_WAY CellController::GetAddWay(SlotIndex slot) const {
    for (int column = 0; column < slot.Column; ++column) {
        if (!GetSlotByIndex({slot.Row, column}).IsEmpty()) return ADD_WAY::RIGHT;
    }
    return ADD_WAY::LEFT;
}

}  // namespace tessel::okey
