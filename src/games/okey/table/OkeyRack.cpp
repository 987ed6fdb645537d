// How an OkeyGame sorts the rack, and undoes that.
#include "app/logging/Logger.h"
#include "games/okey/rules/TilePlacement.h"
#include "games/okey/rules/sorting/BaseOfSorting.h"
#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "platform/system/Tasks.h"
#include "protocol/table/CardLists.h"

namespace tessel::okey {
namespace {

// Holds either the groups or an error text; `groups` stays empty when `error` is set.
struct SearchResult {
    TileGroups groups;
    std::optional<QString> error;
};

// Runs on the worker, so it works on plain ids and touches no tile actors. A missing okey or an
// exception comes back as text, which lets the table's side report it.
SearchResult Search(const BaseOfSorting& sorting, const Tiles& hand, bool isPair, int okeyId) {
    if (okeyId == Tile::None) return {.error = "Special cards not ready to do that!"};
    try {
        return {.groups = sorting.getBestNode(hand, isPair, okeyId).hand};
    } catch (const std::exception& exception) {
        return {.error = QString::fromUtf8(exception.what())};
    }
}

}  // namespace

void OkeyGame::Sort(bool isPair, bool immediatellyFirst) {
    const BoardSlotController& rack = *elements->boardSlotController;
    // A copy of the ids, taken now: the worker searches it while the player goes on moving tiles,
    // and ApplySorting later compares it with the rack.
    const Tiles hand = rack.SelectedCardsIDs();
    // Lays the rack out as one group without animation. This comes before the checks below, so it
    // happens even while a search is running.
    if (immediatellyFirst) PlaceOnRack({rack.CardActors()}, true);
    // A tile that is still face down cannot be given a place.
    if (sortingTask || hand.empty() || cardFromDeck) return;

    // Serves both as the busy flag that Sort tests and as the object the answer depends on:
    // dropping it cancels the answer.
    sortingTask = std::make_unique<SortingTask>();
    // Everything is captured by value, and the shared pointer keeps the sorting alive for as long
    // as the worker needs it.
    const auto search = [sorting = BestHandSorting(), hand, isPair, okeyId = specialId] {
        return Search(*sorting, hand, isPair, okeyId);
    };
    Tasks::Run(sortingTask.get(), search, [this, hand](const SearchResult& result) {
        // Moving the task out clears the busy flag before the answer is handled, so a new search
        // may start even after an error. The local keeps the task alive until this callback ends.
        const auto finished = std::move(sortingTask);
        if (!result.error) return ApplySorting(hand, result.groups);
        Logger::LogInfo("Okey Sorting Timeout ,[" + CardLists::Join(hand) + "] )", LOG_TAGS::GAME);
        Log::Error(*result.error);
    });
}

void OkeyGame::ApplySorting(const Tiles& sortingHand, const TileGroups& groups) {
    BoardSlotController& rack = *elements->boardSlotController;
    // The hand may have changed during the search. If the search had tiles 3, 7, 12 and the rack
    // now holds 3, 7, 12, 20, the answer is dropped, as it has no place for 20. The same tiles in
    // another order pass.
    if (!std::ranges::is_permutation(rack.SelectedCardsIDs(), sortingHand)) return;

    std::vector<CardActors> actors;
    for (const Tiles& group : groups) actors.push_back(Tile::CardActorsById(group, rack.CardActors()));
    // Must come before PlaceOnRack, which empties the rack; otherwise there would be no earlier
    // layout to go back to.
    rack.SaveCurrentSlotState();
    PlaceOnRack(std::move(actors), false);
}

void OkeyGame::PlaceOnRack(std::vector<CardActors> groups, bool isImmediately) {
    BoardSlotController& rack = *elements->boardSlotController;
    // Read before Reset clears the cells, as LayOnRack needs the full list to find tiles left
    // without one.
    const CardActors tiles = rack.CardActors();
    rack.Reset();
    LayOnRack(std::move(groups), tiles, isImmediately);
}

// Expects a rack whose cells were already cleared. `groups` gives the wanted layout, and `tiles`
// is the checklist: each of its tiles that got no cell is put down singly.
void OkeyGame::LayOnRack(std::vector<CardActors> groups, const CardActors& tiles, bool isImmediately) {
    BoardSlotController& rack = *elements->boardSlotController;
    Tile::PlaceGroups(rack.RowCount(), rack.ColumnCount(), groups, [&](CardActor* tile, int row, int column) {
        rack.Put(SlotIndex(row, column), tile, dealCards->AnimTime, isImmediately, false);
    });
    // A full rack may have no room for a whole group.
    for (CardActor* tile : tiles) {
        if (!rack.GetSlot(tile)) rack.PutNotChange(tile, dealCards->AnimTime, isImmediately);
    }
}

// Resizes the rack and restores what lay on it. The groups and the open cells are read first,
// because SetSlots replaces the cells that hold them.
void OkeyGame::FitRackToScreen() {
    BoardSlotController& rack = *elements->boardSlotController;
    const std::vector<SlotController::Group> laid = rack.LaidGroups();
    // A lesson may leave only one cell open to the next drop.
    std::vector<SlotIndex> open;
    for (const Slot& slot : rack.ActiveSlots()) {
        if (slot.isPuttable) open.push_back(slot.Index);
    }
    // Only a rack with some closed cells needs its openings restored. One that was fully open
    // stays so, including any cells the new size adds.
    const bool isRestricted = open.size() < rack.ActiveSlots().size();

    // The screen decides how many cells there are, and where they lie.
    const PageSlotIndex size = SlotControllerIndexes().front();
    rack.SetSlots(size.Row, size.Column, size.PageCount);
    if (isRestricted) {
        for (const Slot& slot : std::vector(rack.ActiveSlots()))
            rack.GetSlotByIndex(slot.Index).isPuttable = std::ranges::count(open, slot.Index) > 0;
    }
    // The remembered layout may not suit the new cells. Then undo is no longer possible, and the
    // buttons must stop offering it.
    if (!rack.CanReloadLastState()) {
        rack.ResetLastStateGroups();
        // Between rounds they stay closed.
        if (elements->sortRunSetBtnState->IntState() != int(SORT_BTN_STATE::CLOSED)) ResetGoBackSortBtns();
    }

    // Each group keeps its cells where the rack still has them. One that the rack's end cuts off moves whole to where
    // it joins no other; where there is no such room, the groups are laid out again in their order.
    const auto layFrom = [&rack](const SlotController::Group& group, SlotIndex start) {
        for (int i = 0; i < group.cards.size(); ++i)
            rack.Put(SlotIndex(start.Row, start.Column + i), group.cards[i], 0, true, false);
    };
    const auto isCutOff = [&rack](const SlotController::Group& group) {
        // On 15 columns, four tiles from column 11 end at 11 + 4 = 15 and fit; from column 12 they
        // reach 16 and are cut off.
        return group.start.Column + group.cards.size() > rack.ColumnCount();
    };
    // Groups that fit go down first, so the search for room below sees the cells they occupy.
    for (const SlotController::Group& group : laid) {
        if (!isCutOff(group)) layFrom(group, group.start);
    }
    for (const SlotController::Group& group : laid | std::views::filter(isCutOff)) {
        if (const std::optional<SlotIndex> room = rack.FindRoomApart(int(group.cards.size()), group.start.Row)) {
            layFrom(group, *room);
            continue;
        }
        std::vector<CardActors> groups;
        CardActors tiles;
        for (const SlotController::Group& each : laid) {
            groups.push_back(each.cards);
            tiles.append(each.cards);
        }
        rack.Reset();
        // Returning ends the loop: this lays out all groups, including those already placed, so
        // going on would place some twice.
        return LayOnRack(std::move(groups), tiles, true);
    }
}

void OkeyGame::GoBackLastHandState() {
    elements->boardSlotController->ReloadLastState();
}

// The remembered layout and the buttons that offer it are cleared together, so no button offers an
// undo that is gone.
void OkeyGame::ResetMementos() {
    elements->boardSlotController->ResetLastStateGroups();
    ResetGoBackSortBtns();
}

void OkeyGame::SetSortBtnState(SORT_BTN_TYPE btnType, SORT_BTN_STATE btnState) {
    switch (btnType) {
        case SORT_BTN_TYPE::PAIR: return elements->sortPairBtnState->SetState(btnState);
        case SORT_BTN_TYPE::RUN_SET: return elements->sortRunSetBtnState->SetState(btnState);
    }
    // Reached only by a value outside the enum's two names.
    throw Error("This sort button is not implemented yet.");
}

void OkeyGame::SetSortBtnStates(SORT_BTN_STATE state) {
    SetSortBtnState(SORT_BTN_TYPE::PAIR, state);
    SetSortBtnState(SORT_BTN_TYPE::RUN_SET, state);
}

}  // namespace tessel::okey
