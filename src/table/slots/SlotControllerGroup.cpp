/*
 * Lets several grids act as one. SetSlots chooses the grids that take part, and the other calls
 * then search these in order and pass the work to the one that holds the card, has a free cell or
 * is nearest to the drop. Each grid still raises its own event; the group adds its own through
 * AnnounceIf.
 */
#include "table/slots/SlotControllerGroup.h"

#include "app/logging/Logger.h"
#include "platform/system/Error.h"

namespace tessel {

void BaseOfSlotControllerGroup::SetSlots(const std::vector<PageSlotIndex>& sizes) {
    if (!controllers) return Logger::LogError("Use SetControllers before use!", LOG_TAGS::GAME);

    activeSlotControllers.clear();
    for (int index = 0; index < std::ssize(sizes); ++index) {
        const PageSlotIndex& size = sizes[index];
        // A size of zero leaves that grid out of the active ones without touching it. The others
        // keep their index, so sizes[2] still belongs to the third grid.
        if (size.Row == 0 || size.Column == 0) continue;
        SlotController* grid = Require(controllers->value(index), "The group's grid");
        grid->SetSlots(size.Row, size.Column, size.PageCount);
        activeSlotControllers.append(grid);
    }
}

void BaseOfSlotControllerGroup::Reset() {
    for (SlotController* grid : activeSlotControllers) grid->Reset();
}

std::vector<int> BaseOfSlotControllerGroup::SelectedCardsIDs() const {
    CardActors cards;
    for (const SlotController* grid : activeSlotControllers) cards += grid->CardActors();
    return CardActorUtils::Ids(cards);
}

bool BaseOfSlotControllerGroup::AnyEmptySlot() const {
    return std::ranges::any_of(activeSlotControllers, &SlotController::AnyEmptySlot);
}

// For a null card this is the first grid with an empty cell, which PutFirstEmptyCell relies on.
SlotController* BaseOfSlotControllerGroup::GetSlotController(const CardActor* card) const {
    for (SlotController* grid : activeSlotControllers) {
        if (grid->GetSlot(card)) return grid;
    }
    return nullptr;
}

const Slot* BaseOfSlotControllerGroup::GetSlot(const CardActor* card) const {
    const SlotController* grid = GetSlotController(card);
    return grid ? grid->GetSlot(card) : nullptr;
}

std::optional<SlotIndex> BaseOfSlotControllerGroup::IndexOnSlot(const CardActor* card) const {
    const SlotController* grid = GetSlotController(card);
    return grid ? grid->IndexOnSlot(card) : std::nullopt;
}

// Compares the best offer of each active grid and returns the cells with their grid, or nothing
// when no grid has an offer.
std::optional<SlotGroupIndex> BaseOfSlotControllerGroup::FindNearest(const QList<QVector2D>& positions,
                                                                     bool isShouldEmpty) const {
    std::optional<SlotGroupIndex> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (SlotController* grid : activeSlotControllers) {
        const SlotController::Nearest nearest = grid->FindNearest(positions, isShouldEmpty);
        // A grid that found no cells keeps the largest float as its distance and is passed over
        // here. On a tie the earlier grid wins.
        if (nearest.minDistance >= bestDistance) continue;
        best = {nearest.slotIndexes, grid};
        bestDistance = nearest.minDistance;
    }
    return best;
}

// A null card may lead to a grid with an empty cell, but that grid refuses it, so nothing is
// announced.
bool BaseOfSlotControllerGroup::Remove(CardActor* card) {
    SlotController* grid = GetSlotController(card);
    return AnnounceIf(grid && grid->Remove(card));
}

bool BaseOfSlotControllerGroup::PutFirstEmptyCell(CardActor* card) {
    SlotController* grid = GetSlotController(nullptr);
    return AnnounceIf(grid && grid->PutFirstEmptyCell(card));
}

// The search here only picks the grid; that grid is then given the cards and the flags, not the
// cells that were found.
bool BaseOfSlotControllerGroup::Put(const CardActors& cards, bool isForced, bool isShiftable) {
    const auto target = FindNearest(SlotController::PositionsOf(cards), isShouldEmptyOnDrag);
    return AnnounceIf(target && target->slotController->Put(cards, isForced, isShiftable));
}

bool BaseOfSlotControllerGroup::Put(std::optional<SlotIndex> index, CardActor* card, float animTime, bool isImmediately,
                                    bool isVisual) {
    // A SlotIndex does not say which grid it means, so it is taken to be in the first active one.
    // Without active grids value(0) is null and the put fails.
    SlotController* grid = activeSlotControllers.value(0);
    return AnnounceIf(grid && grid->Put(index, card, animTime, isImmediately, isVisual));
}

// A card that a grid already holds is left to that grid. Any other goes to the nearest empty cell
// of all the active grids, or stays out with false when there is none.
bool BaseOfSlotControllerGroup::PutNotChange(CardActor* card, float animTime, bool isImmediately) {
    if (SlotController* grid = GetSlotController(card)) return grid->PutNotChange(card, animTime, isImmediately);

    const auto free = FindNearest({card->Position()}, true);
    return free && free->slotController->Put(free->slotIndexes.front(), card, animTime, isImmediately, false);
}

// Hands the result through, so that callers can return it directly, and raises the event only
// after the grid has changed.
bool BaseOfSlotControllerGroup::AnnounceIf(bool hasChanged) {
    if (hasChanged) OnSlotsUpdated.Execute();
    return hasChanged;
}

QList<SlotController*> SlotControllerGroup::GetSlotControllers(const QString& tag) const {
    // Filters a copy, so slotControllers itself keeps all its grids.
    QList<SlotController*> tagged = slotControllers;
    tagged.removeIf([&tag](const SlotController* grid) { return grid->Tag() != tag; });
    return tagged;
}

}  // namespace tessel
