/*
 * Keeps a flat list of cells in row order and moves cards between them. SetSlots must run first:
 * it builds the list either from the template's own cells or from computed positions. Lookups scan
 * that list by card or index into it by row and column, and the group searches read neighbouring
 * cells from it. Placing a card goes through Put, which updates the cell, starts the card's
 * movement and raises OnSlotsUpdated.
 */
#include "table/slots/SlotController.h"

#include "app/logging/Logger.h"
#include "platform/scene/Stage.h"
#include "platform/system/Error.h"

namespace tessel {

void SlotController::SetSlots(int rowCount, int columns, int pageCount) {
    // Must precede the clear, because Reset finds the cards to hand back to defaultParent through
    // the old cells.
    Reset();
    activeSlots.clear();
    PageCount = pageCount;
    if (useRealSlots) return UseRealSlots(columns);

    if (rowCount <= 0 || columns <= 0) {
        Logger::LogInfo(QString("Row: %1 Column: %2").arg(rowCount).arg(columns), LOG_TAGS::GAME);
        Logger::LogError("Invalid row/column size of slot controller!", LOG_TAGS::GAME);
    }
    // Negative sizes become 0, so the grid then has no cells and GenerateSlots never divides by a
    // row count of 0.
    columnCount = std::max(columns, 0);
    totalRowCount = std::max(rowCount, 0) * std::max(pageCount, 0);
    GenerateSlots(rowCount);
}

void SlotController::UseRealSlots(int count) {
    // Real cells form one row, so asking for more than the template has gives all of them.
    const int columns = std::clamp(count, 0, int(slotsInLine.size()));
    if (slotsGridLayoutGroup) {
        SetActive(true);
        SetGridLayoutBgPanelSize(1, columns);
        slotsGridLayoutGroup->Arrange(slotsInLine.first(columns), isRightGridLayoutGroup);
    }
    SetStatus(1, columns);
}

void SlotController::SetGridLayoutBgPanelSize(int rowCount, int columns) {
    if (slotsGridLayoutGroup) Scene::SetSize(Panel(), slotsGridLayoutGroup->PanelSize(rowCount * columns));
}

// Appends to activeSlots without clearing it, so the list must be empty beforehand, as SetSlots
// leaves it.
void SlotController::SetStatus(int rowCount, int columns) {
    totalRowCount = rowCount;
    columnCount = columns;
    for (int column = 0; column < slotsInLine.size(); ++column) {
        GamePlacement* cell = slotsInLine[column];
        cell->SetActive(column < columnCount);
        // A card that becomes the panel's child uses the panel's coordinates; one that keeps its
        // parent needs the panel's place on the canvas added.
        cell->SetOffSet(canChangeParent ? QVector2D() : Scene::CanvasPosition(Panel()));
        if (column < columnCount) activeSlots.emplace_back(SlotIndex(0, column), cell);
    }
}

// Rows are numbered on through the pages. With 2 rows a page, row 3 is page 1, row 1: it is
// shifted by one pageWidth and one offset.y.
void SlotController::GenerateSlots(int rowCount) {
    for (int row = 0; row < totalRowCount; ++row) {
        const int page = row / rowCount;
        for (int column = 0; column < columnCount; ++column) {
            const QVector2D fromStart(page * pageWidth + column * offset.x(), row % rowCount * offset.y());
            VirtualGamePlacement cell(StartPos() + fromStart, {slotScale, slotScale}, {});
            if (!canChangeParent) cell.SetOffSet(Scene::CanvasPosition(Panel()));
            activeSlots.emplace_back(SlotIndex(row, column), cell);
        }
    }
}

QVector2D SlotController::StartPos() const {
    return Scene::Position(Require(startTransform, "The grid's first cell"));
}

QVector2D SlotController::GetVectorOnScaledCanvas(float x, float y) {
    return QVector2D(x, y) / Stage::Current().CanvasScale();
}

void SlotController::Reset() {
    for (Slot& slot : activeSlots) ClearSlot(slot);
}

// Raises no event, so that Reset stays silent; Remove announces the change itself.
void SlotController::ClearSlot(Slot& slot) {
    CardActor* card = std::exchange(slot.Card, nullptr);
    if (card && canChangeParent && defaultParent) card->SetParent(defaultParent, true);
}

void SlotController::SetPuttableOnlyOne(SlotIndex index) {
    for (Slot& slot : activeSlots) slot.isPuttable = slot.Index == index;
}

// SlotIndex already refuses negative values, so only the upper bounds are checked. With 16
// columns, row 1 column 3 is position 19. Without the column check, row 0 column 16 would pass for
// row 1 column 0.
size_t SlotController::PositionOf(SlotIndex index) const {
    if (index.Row >= totalRowCount || index.Column >= columnCount) throw Error("The cell is outside the grid");
    return index.Row * columnCount + index.Column;
}

// Empty cells hold null, which is why a null card finds the first of them. The pointer is good
// only until SetSlots rebuilds the cells.
const Slot* SlotController::GetSlot(const CardActor* card) const {
    const auto found = std::ranges::find(activeSlots, card, &Slot::Card);
    return found != activeSlots.end() ? &*found : nullptr;
}

std::optional<SlotIndex> SlotController::IndexOnSlot(const CardActor* card) const {
    const Slot* slot = GetSlot(card);
    return slot ? std::optional(slot->Index) : std::nullopt;
}

CardActors SlotController::CardActors() const {
    tessel::CardActors cards;
    for (const Slot& slot : activeSlots) {
        if (!slot.IsEmpty()) cards.append(slot.Card);
    }
    return cards;
}

// A group ends at an empty cell, at the excluded card and at the end of a row. Cards 5, 6, 7 side
// by side without 6 give {5} and {7}. With no excludeId the comparison is true for every card.
SlotController::CardGroups SlotController::CardIdsBySlotGroup(std::optional<int> excludeId) const {
    CardGroups groups;
    bool isInGroup = false;
    for (const Slot& slot : activeSlots) {
        const bool isFilled = !slot.IsEmpty() && slot.Card->Id() != excludeId;
        if (isFilled && (!isInGroup || slot.Index.Column == 0)) groups.emplace_back();
        if (isFilled) groups.back().push_back(slot.Card->Id());
        isInGroup = isFilled;
    }
    return groups;
}

// Uses the virtual grouping, so a subclass that groups differently is followed here too.
std::optional<std::vector<int>> SlotController::FindGroupByCard(int cardId) const {
    for (const std::vector<int>& group : CardIdsBySlotGroup()) {
        if (std::ranges::count(group, cardId) > 0) return group;
    }
    return std::nullopt;
}

std::vector<SlotController::Group> SlotController::LaidGroups() const {
    std::vector<Group> groups;
    std::optional<SlotIndex> previous;
    for (const Slot& slot : ActiveSlots()) {
        if (slot.IsEmpty()) continue;
        // Only filled cells set previous, so a gap breaks the run by itself: after column 2,
        // column 4 is not the next.
        const bool follows = previous && previous->Row == slot.Index.Row && previous->Column + 1 == slot.Index.Column;
        if (!follows) groups.push_back({slot.Index, {}});
        groups.back().cards.append(slot.Card);
        previous = slot.Index;
    }
    return groups;
}

// Tries each row from its right end, then the following rows, wrapping round to the first. In a
// row of 6 with a card in column 2, a length of 2 gives columns 4 and 5, as column 3 stays free. A
// length above the column count finds nothing.
std::optional<SlotIndex> SlotController::FindRoomApart(int length, int row) const {
    const auto isFree = [this](int r, int column) {
        // Places beyond the row count as free and must be tested first, as SlotIndex throws for a
        // negative column.
        return column < 0 || column >= ColumnCount() || GetSlotByIndex(SlotIndex(r, column)).IsEmpty();
    };
    for (int step = 0; step < TotalRowCount(); ++step) {
        const int r = (row + step) % TotalRowCount();
        for (int first = ColumnCount() - length; first >= 0; --first) {
            bool isRoom = true;
            for (int column = first - 1; column <= first + length && isRoom; ++column) isRoom = isFree(r, column);
            if (isRoom) return SlotIndex(r, first);
        }
    }
    return std::nullopt;
}

bool SlotController::Put(std::optional<SlotIndex> index, CardActor* card, float animTime, bool isImmediately,
                         bool isVisual) {
    if (!index) return false;
    if (!isVisual) {
        // The old cell is emptied first, or the card would stand in two cells. Remove raises
        // OnSlotsUpdated as well, so a move within the grid is announced twice, the first time
        // with the card in no cell.
        Remove(card);
        GetSlotByIndex(*index).Card = card;
        card->CanPlay = IsPlayable();
    }
    MoveToCell(card, *index, isImmediately ? 0 : animTime, isVisual);
    OnSlotsUpdated.Execute();
    return true;
}

void SlotController::MoveToCell(CardActor* card, SlotIndex index, float animTime, bool isVisual) {
    // A move that is still running must end first, or it would use up the callbacks of this one.
    card->KillSequence();
    card->OnStart(Guarded(this, [this, card] {
        if (canChangeParent) card->SetParent(Panel(), true);
    }));
    // After a visual move no cell holds the card, so it goes back to defaultParent.
    card->OnFinish(Guarded(this, [this, card, isVisual] {
        if (canChangeParent && isVisual && defaultParent) card->SetParent(defaultParent, true);
    }));

    CardActor::MoveArgs step(GetSlotPos(index), QVector2D(slotScale, slotScale), QVector3D());
    step.animTime = animTime;
    step.CanSaveLastArgs = true;
    card->MoveCard(step);
}

bool SlotController::PutFirstEmptyCell(CardActor* card) {
    return Put(IndexOnSlot(nullptr), card, putSeconds, false, false);
}

bool SlotController::Remove(CardActor* card) {
    const std::optional<SlotIndex> index = IndexOnSlot(card);
    // A null card must be refused here, because the lookup would return the first empty cell for
    // it.
    if (!card || !index) return false;
    ClearSlot(GetSlotByIndex(*index));
    OnSlotsUpdated.Execute();
    return true;
}

}  // namespace tessel
