#pragma once

#include <memory>

#include "platform/system/Error.h"
#include "table/cards/CardActor.h"

namespace tessel {

/// The place of a cell in a grid.
struct SlotIndex {
    SlotIndex(int row, int column) : Row(row), Column(column) {
        if (row < 0 || column < 0) throw Error("Index values should be positive!");
    }

    bool operator==(const SlotIndex&) const = default;

    int Row;
    int Column;
};

/// The size of a grid: its rows on each page, its columns and its pages.
struct PageSlotIndex : SlotIndex {
    PageSlotIndex(int row, int column, int pageCount) : SlotIndex(row, column), PageCount(pageCount) {}

    int PageCount;
};

/// One cell of a grid: a spot that its template marks, or one that the grid has computed.
class Slot {
public:
    enum class PLACEMENT_TYPE { REAL_SLOT = 0, VIRTUAL_SLOT = 1 };

    Slot(SlotIndex index, GamePlacement* placement) : Index(index), gamePlacement(placement) {}
    Slot(SlotIndex index, const VirtualGamePlacement& placement) : Index(index), virtualGamePlacement(placement) {}

    PLACEMENT_TYPE Type() const { return gamePlacement ? PLACEMENT_TYPE::REAL_SLOT : PLACEMENT_TYPE::VIRTUAL_SLOT; }
    const IGamePlacement& Placement() const {
        if (Type() == PLACEMENT_TYPE::REAL_SLOT) return *gamePlacement;
        return *virtualGamePlacement;
    }
    bool IsEmpty() const { return Card == nullptr; }

    SlotIndex Index;
    CardActor* Card = nullptr;
    bool isPuttable = true;

private:
    GamePlacement* gamePlacement = nullptr;
    std::optional<VirtualGamePlacement> virtualGamePlacement;
};

}  // namespace tessel
