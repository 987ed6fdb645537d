#pragma once

#include "table/slots/Slot.h"

namespace tessel {

/// A grid of cells that hold cards, or several that act as one.
class ISlotController {
public:
    virtual ~ISlotController() = default;

    virtual std::vector<int> SelectedCardsIDs() const = 0;
    virtual bool AnyEmptySlot() const = 0;
    virtual std::optional<SlotIndex> IndexOnSlot(const CardActor* card) const = 0;
    virtual bool Remove(CardActor* card) = 0;
    virtual bool PutFirstEmptyCell(CardActor* card) = 0;
    /// Drops cards into the cells nearest to where they are. A shiftable card pushes its neighbours aside.
    /// Forced cards that find no room there go to any free cells.
    virtual bool Put(const CardActors& cards, bool isForced, bool isShiftable) = 0;
    /// Returns a card to its own cell, or finds it a free one.
    virtual bool PutNotChange(CardActor* card, float animTime, bool isImmediately) = 0;
};

}  // namespace tessel
