#pragma once

#include "table/cards/CardActor.h"

namespace tessel {

/// A grid of cells that hold cards.
class ISlotController {
public:
    virtual ~ISlotController() = default;

    // TODO(table): IndexOnSlot and Put.
    virtual std::vector<int> SelectedCardsIDs() const = 0;
    virtual bool AnyEmptySlot() const = 0;
    virtual bool Remove(CardActor* card) = 0;
    virtual void PutFirstEmptyCell(CardActor* card) = 0;
    virtual void PutNotChange(CardActor* card, float animTime, bool isImmediately) = 0;
};

}  // namespace tessel
