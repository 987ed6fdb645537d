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

struct SearchResult {
    TileGroups groups;
    std::optional<QString> error;
};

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
    const Tiles hand = rack.SelectedCardsIDs();
    if (immediatellyFirst) PlaceOnRack({rack.CardActors()}, true);
    // A tile that is still face down cannot be given a place.
    if (sortingTask || hand.empty() || cardFromDeck) return;

    sortingTask = std::make_unique<SortingTask>();
    const auto search = [sorting = BestHandSorting(), hand, isPair, okeyId = specialId] {
        return Search(*sorting, hand, isPair, okeyId);
    };
    Tasks::Run(sortingTask.get(), search, [this, hand](const SearchResult& result) {
        const auto finished = std::move(sortingTask);
        if (!result.error) return ApplySorting(hand, result.groups);
        Logger::LogInfo("Okey Sorting Timeout ,[" + CardLists::Join(hand) + "] )", LOG_TAGS::GAME);
        Log::Error(*result.error);
    });
}

void OkeyGame::ApplySorting(const Tiles& sortingHand, const TileGroups& groups) {
    BoardSlotController& rack = *elements->boardSlotController;
    if (!std::ranges::is_permutation(rack.SelectedCardsIDs(), sortingHand)) return;

    std::vector<CardActors> actors;
    for (const Tiles& group : groups) actors.push_back(Tile::CardActorsById(group, rack.CardActors()));
    rack.SaveCurrentSlotState();
    PlaceOnRack(std::move(actors), false);
}

void OkeyGame::PlaceOnRack(std::vector<CardActors> groups, bool isImmediately) {
    BoardSlotController& rack = *elements->boardSlotController;
    const CardActors tiles = rack.CardActors();
    rack.Reset();
    Tile::PlaceGroups(rack.RowCount(), rack.ColumnCount(), groups, [&](CardActor* tile, int row, int column) {
        rack.Put(SlotIndex(row, column), tile, dealCards->AnimTime, isImmediately, false);
    });
    // A full rack may have no room for a whole group.
    for (CardActor* tile : tiles) {
        if (!rack.GetSlot(tile)) rack.PutNotChange(tile, dealCards->AnimTime, isImmediately);
    }
}

void OkeyGame::GoBackLastHandState() {
    elements->boardSlotController->ReloadLastState();
}

void OkeyGame::ResetMementos() {
    elements->boardSlotController->ResetLastStateGroups();
    ResetGoBackSortBtns();
}

void OkeyGame::SetSortBtnState(SORT_BTN_TYPE btnType, SORT_BTN_STATE btnState) {
    switch (btnType) {
        case SORT_BTN_TYPE::PAIR: return elements->sortPairBtnState->SetState(btnState);
        case SORT_BTN_TYPE::RUN_SET: return elements->sortRunSetBtnState->SetState(btnState);
    }
    throw Error("This sort button is not implemented yet.");
}

void OkeyGame::SetSortBtnStates(SORT_BTN_STATE state) {
    SetSortBtnState(SORT_BTN_TYPE::PAIR, state);
    SetSortBtnState(SORT_BTN_TYPE::RUN_SET, state);
}

}  // namespace tessel::okey
