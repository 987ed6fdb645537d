// Where a dropped card belongs.

#include "app/logging/Logger.h"
#include "table/slots/SlotController.h"

namespace tessel {
namespace {

bool Accepts(const Slot& slot, bool isShouldEmpty) {
    return slot.isPuttable && (slot.IsEmpty() || !isShouldEmpty);
}

}  // namespace

QList<QVector2D> SlotController::PositionsOf(const tessel::CardActors& cards) {
    QList<QVector2D> positions;
    for (const CardActor* card : cards) positions.append(card->Position());
    return positions;
}

// The first position alone decides where the group lands; the others count only towards the length
// of the run. An empty list or an inactive grid gives back the default Nearest, with no cells.
SlotController::Nearest SlotController::FindNearest(const QList<QVector2D>& itemPoses, bool isShouldEmpty) const {
    Nearest nearest;
    if (itemPoses.isEmpty() || !IsActive) return nearest;

    // Dragged cards are outside the panel.
    const QVector2D panelOrigin = canChangeParent ? Scene::CanvasPosition(Panel()) : QVector2D();
    // Cell placements are relative to the panel, so they are scaled and then shifted: a cell at x
    // 100 in a panel at x 300 with scale 0.5 is measured from x 350.
    const QVector2D panelScale = canChangeParent ? Scene::Scale(Panel()) : QVector2D(1, 1);
    for (const Slot& slot : activeSlots) {
        const float distance =
            itemPoses.first().distanceToPoint(slot.Placement().Position() * panelScale + panelOrigin);
        if (distance >= nearest.minDistance) continue;
        std::vector<SlotIndex> cells = FreeRunFrom(slot.Index, int(itemPoses.size()), isShouldEmpty);
        if (!cells.empty()) nearest = {std::move(cells), distance};
    }
    return nearest;
}

// All or nothing, within one row. With 8 columns, 2 cards starting at column 6 take 6 and 7, while
// 3 cards give 6 + 3 = 9 and get an empty result.
std::vector<SlotIndex> SlotController::FreeRunFrom(SlotIndex start, int length, bool isShouldEmpty) const {
    if (start.Column + length > columnCount) return {};
    std::vector<SlotIndex> cells;
    for (int column = start.Column; column < start.Column + length; ++column) {
        cells.emplace_back(start.Row, column);
        if (!Accepts(GetSlotByIndex(cells.back()), isShouldEmpty)) return {};
    }
    return cells;
}

bool SlotController::Put(const tessel::CardActors& cards, bool isForced, bool isShiftable) {
    const std::vector<SlotIndex> cells = FindNearest(PositionsOf(cards), !isShiftable).slotIndexes;
    if (!isShiftable && !cells.empty()) {
        for (int index = 0; index < cards.size(); ++index) Put(cells[index], cards[index], putSeconds, false, false);
        return true;
    }
    // The run has one cell for each card, so only a single card can push others aside; a shiftable
    // drop of several is returned by force or refused.
    if (isShiftable && cells.size() == 1 && Insert(cards.first(), cells.front())) return true;
    if (!isForced) return false;

    for (CardActor* card : cards) PutNotChange(card, putSeconds, false);
    return true;
}

// Each displaced card moves one cell on towards the free one. With target 2, A at 2, B at 3 and 4
// free, the card lands on 2, A on 3 and B on 4.
bool SlotController::Insert(CardActor* card, SlotIndex target) {
    const std::optional<SlotIndex> free = FindBestColumn(target, card);
    if (!free) return false;

    const int direction = free->Column < target.Column ? -1 : 1;
    CardActor* moving = card;
    for (int column = target.Column; column != free->Column + direction; column += direction) {
        const SlotIndex cell(target.Row, column);
        CardActor* displaced = GetSlotByIndex(cell).Card;
        Put(cell, moving, putSeconds, false, false);
        moving = displaced;
    }
    return true;
}

// Searches right to the end of the row before going left, so with 2 and 6 free around target 3 it
// picks 6. The card's own cell counts as free, since the card is leaving it.
std::optional<SlotIndex> SlotController::FindBestColumn(SlotIndex index, const CardActor* card) const {
    for (const int direction : {1, -1}) {
        for (int column = index.Column; column >= 0 && column < columnCount; column += direction) {
            const Slot& slot = GetSlotByIndex({index.Row, column});
            if (slot.IsEmpty() || slot.Card == card) return slot.Index;
        }
    }
    return std::nullopt;
}

std::optional<SlotIndex> SlotController::FindBestSlotIndex() const {
    constexpr size_t cellWithBothNeighbours = 3;
    std::vector<SlotIndex> run;
    for (const Slot& slot : activeSlots) {
        if (run.size() == cellWithBothNeighbours) break;
        Accepts(slot, true) ? run.push_back(slot.Index) : run.clear();
    }
    if (run.empty()) return std::nullopt;
    return run.size() > 1 ? run[1] : run[0];
}

bool SlotController::PutNotChange(CardActor* card, float animTime, bool isImmediately) {
    return Put(CellToReturnTo(card), card, animTime, isImmediately, false);
}

// The card's own cell comes first, then a roomy one, then the nearest. The last step matters
// because a taken cell clears the run in FindBestSlotIndex, which can then find nothing although
// cells are free.
std::optional<SlotIndex> SlotController::CellToReturnTo(const CardActor* card) const {
    if (const auto own = IndexOnSlot(card)) return own;
    if (const auto roomy = FindBestSlotIndex()) return roomy;
    const std::vector<SlotIndex> nearest = FindNearest({card->Position()}, true).slotIndexes;
    if (!nearest.empty()) return nearest.front();

    Logger::LogError("Invalid empty slot on put not change!", LOG_TAGS::GAME);
    return IndexOnSlot(nullptr);
}

}  // namespace tessel
