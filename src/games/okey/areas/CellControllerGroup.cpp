/*
 * Presents several areas of open groups as one and passes the table's calls on to them. An opening
 * goes to the area of the matching kind, while adds and swaps go to the area that has recorded the
 * group's index. Searches visit the areas in order and take the tiles they place out of the
 * caller's list, so a later area does not get them again. SetCellControllers has to run first, as
 * the other calls work on the list and the animation time it stores.
 */
#include "games/okey/areas/CellControllerGroup.h"

#include "app/logging/Logger.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel::okey {

void CellControllerGroup::SetCellControllers(const QList<CellController*>& areas, float animTime) {
    // Without this, setting the same areas again would forward each of their events twice.
    listening.Clear();
    cellControllers = areas;
    animationTime = animTime;
    std::vector<PageSlotIndex> sizes;
    for (CellController* area : areas) {
        // The sizes are gathered in the same order as the areas handed over below.
        sizes.emplace_back(area->RowCount(), area->ColumnCount(), area->PageCount);
        listening.Add(area->OnAddCard, this, &CellControllerGroup::ForwardAdd);
        listening.Add(area->OnReplaceCard, this, &CellControllerGroup::ForwardReplace);
    }
    SetSlotControllers({areas.begin(), areas.end()});
    SetSlots(sizes);
    // New slots accept any drop.
    ClearHighlightOnSlots();
}

// Reaches only the areas set so far, so it belongs after SetCellControllers. The copy kept here
// lets OpenHand tell the kind of a group.
void CellControllerGroup::SetSpecialId(int id) {
    specialId = id;
    for (CellController* area : cellControllers) area->SpecialId = id;
}

void CellControllerGroup::ResetCellControllers() {
    for (CellController* area : cellControllers) area->Reset();
}

void CellControllerGroup::OpenHand(const OpenHandItems& groups, PlayerActor* playerActor, bool isVisual,
                                   bool isImmediately) {
    // The kind is read from the first group, so there has to be one.
    if (groups.empty()) return;
    // The first group decides for the whole call. A group of another kind behind it is refused by
    // the area's own check.
    const CellType kind = CellController::GetCellTypeByCards(groups.front().group, specialId);
    const auto area = std::ranges::find(cellControllers, kind, &CellController::type);
    if (area == cellControllers.end()) return Logger::LogError("Not supported cell type!", LOG_TAGS::GAME);
    (*area)->Put(groups, playerActor, isVisual, animationTime, isImmediately);
}

// Areas record groups on a confirmed lay only, so a group laid just visually is not found and the
// result is null.
CellController* CellControllerGroup::AreaOf(int groupIndex) const {
    for (CellController* area : cellControllers) {
        if (area->ContainsGroupIndex(groupIndex)) return area;
    }
    return nullptr;
}

void CellControllerGroup::AddCards(const AddCardItems& addCardItems, bool isVisual) {
    for (const AddCardItem& item : addCardItems) {
        // Items of an unknown group are passed over quietly. This check also keeps AddCard from
        // looking up an index it does not have, which would throw.
        if (CellController* area = AreaOf(item.groupIndex)) area->AddCard(item, isVisual, animationTime);
    }
}

void CellControllerGroup::ReplaceCards(const ReplaceCardItems& replaceCardItems, bool isVisual) {
    for (const ReplaceCardItem& item : replaceCardItems) {
        if (CellController* area = AreaOf(item.groupIndex)) area->ReplaceCard(item, isVisual, animationTime);
    }
}

CardActors CellControllerGroup::CollectGroups(const std::vector<int>& groupIndexes) {
    CardActors collected;
    // No area has to be picked here, because an area skips the indexes it does not hold.
    for (CellController* area : cellControllers) collected += area->CollectGroups(groupIndexes);
    return collected;
}

void CellControllerGroup::ResetAddCardRestricts() {
    for (CellController* area : cellControllers) area->ResetAddCardRestricts();
}

AddCardItems CellControllerGroup::GetCardsCanBeAdded(CardActors& cardActors, const ReplaceCardItems& replaceCardItems,
                                                     CellController::AddRules rules) {
    AddCardItems found;
    for (CellController* area : cellControllers) {
        for (const AddCardItem& item : area->GetCardsCanBeAdded(cardActors, replaceCardItems, rules)) {
            found.push_back(item);
            // Shortens the caller's list, not the one being walked. One area may still return
            // several places for a tile, and those are kept.
            cardActors.removeAll(item.cardActor.data());
        }
    }
    return found;
}

// Works on its own copy of the swaps, to which the areas append. The result therefore begins with
// the swaps passed in, and their tiles leave cardActors as well.
ReplaceCardItems CellControllerGroup::GetCardsCanBeReplace(CardActors& cardActors, ReplaceCardItems replaceCardItems,
                                                           const AddCardItems& addCardItems) {
    for (const CellController* area : cellControllers) {
        area->GetCardsCanReplace(cardActors, replaceCardItems, addCardItems);
        for (const ReplaceCardItem& item : replaceCardItems) cardActors.removeAll(item.cardActor.data());
    }
    return replaceCardItems;
}

bool CellControllerGroup::IsMeldableCardActor(CardActor* cardActor, bool isBoardHasSingleTile) {
    // The search removes what it finds from the list it is given, so it gets a throwaway list with
    // this one tile.
    CardActors tile{cardActor};
    // With a single tile on the board the answer is no, without any search. Otherwise the default
    // rules apply, which keep to the limit on each end.
    return !isBoardHasSingleTile && !GetCardsCanBeAdded(tile, {}, {}).empty();
}

bool CellControllerGroup::IsReplacableCardActor(CardActor* cardActor) {
    CardActors tile{cardActor};
    return !GetCardsCanBeReplace(tile, {}, {}).empty();
}

// Asks the seats, not the areas: a seat's kind comes from its opening. Without a current game the
// answer is no.
bool CellControllerGroup::HasAnyPairCell() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const auto openedPairs = [](const PlayerActor* seat) {
        return seat->okeySubModule->cellType == CellType::PairGroupCell;
    };
    return game && std::ranges::any_of(game->Players(), openedPairs);
}

void CellControllerGroup::ShowHighLightOnSlots(CardActor* cardActor) {
    for (CellController* area : cellControllers) area->ShowHighlight(cardActor);
}

void CellControllerGroup::ClearHighlightOnSlots() {
    for (CellController* area : cellControllers) area->ClearHighlight();
}

void CellControllerGroup::CellPanelStatus(bool isMyTurn, float duration) {
    for (CellController* area : cellControllers) area->CellPanelStatus(isMyTurn, duration);
}

void CellControllerGroup::SetStatus(bool status) {
    for (CellController* area : cellControllers) area->IsActive = status;
}

}  // namespace tessel::okey
