/*
 * Sets up the Okey 101 table and applies to it what the server reports about rounds, turns and
 * moved tiles. Enable connects the handlers; those that override the base class let it update the
 * common state first and then refresh the areas, borders and highlights. Reports of opened or
 * added tiles take them from the seat and lay them through the same functions as the player's own
 * moves, this time as confirmed. A round runs from ShowRound, which shows the areas, to
 * ResetRound, which empties and hides them.
 */
#include "games/okey/okey101/OkeyGame101.h"

#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "games/okey/rules/sorting/Okey101Sort.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "games/okey/table/TagList.h"
#include "net/SFSObserver.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeySnapshot.h"
#include "protocol/table/CardLists.h"
#include "table/game/GamePlayControl.h"
#include "table/scores/ScoreController.h"

namespace tessel::okey {

OkeyGame101::OkeyGame101(okey::OkeyInspectorElements* inspectorElements, ObjectPool* pool)
    : OkeyGame(inspectorElements, pool), sorting(std::make_shared<Okey101Sort>()) {}

void OkeyGame101::Enable() {
    elements->openHandAnimPanel->SetActive(false);
    collectDeck =
        std::make_unique<Deck>(CardsDefaultParent(), std::make_shared<PointCardSorter>(FinishDeckPlacement()));
    OkeyGame::Enable();
    Areas().SetCellControllers(TaggedAreas(), elements->turnChangeAnimTime);
    Areas().CellPanelStatus(elements->okey101ExpandPanel->CurrentCellExpandMode(), 0);
    elements->okeyMiddlePanel->PanelState(OkeyMiddlePanelStates::Okey101);

    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnOpenHandOkey, this, &OkeyGame101::OnOpenOkeyHand);
    listening.Add(hub.OnAddCard, this, &OkeyGame101::OnAddCard);
    listening.Add(hub.OnCollectOpenedCards, this, &OkeyGame101::OnCollectOpenedCards);
    listening.Add(hub.OnGiveBackCard, this, &OkeyGame101::OnGiveBackCard);
    // These two come from the areas when the player drops a tile, and lead to a request. The hub's
    // OnAddCard above is the server's report of tiles already added.
    listening.Add(Areas().OnAddCard, this, &OkeyGame101::OnAddCardCellController);
    listening.Add(Areas().OnReplaceCard, this, &OkeyGame101::OnReplaceCardCellController);
    listening.Add(elements->boardSlotController->OnSlotsUpdated, this, &OkeyGame101::OnMyDeckSeriesChanged);
}

SlotControllerGroup* OkeyGame101::SlotControllerGroup() const {
    return elements->okey101SlotControllerGroup;
}

GamePlacement* OkeyGame101::FinishDeckPlacement() const {
    return elements->okeyFinishDeckOkey101;
}

CellControllerGroup& OkeyGame101::Areas() const {
    return *elements->cellControllerGroup;
}

QList<CellController*> OkeyGame101::TaggedAreas() const {
    QList<CellController*> areas;
    for (SlotController* grid : SlotControllerGroup()->GetSlotControllers(TagList::CellController)) {
        // The cast gives null for a grid of another class, and Require receives that null together
        // with the name of what was expected.
        areas.append(Require(qobject_cast<CellController*>(grid), "The area of opened groups"));
    }
    return areas;
}

// The base class's sizes come first, followed by one entry for each tagged area in the order of
// TaggedAreas. An area of neither type adds no entry.
std::vector<PageSlotIndex> OkeyGame101::SlotControllerIndexes() const {
    std::vector<PageSlotIndex> sizes = OkeyGame::SlotControllerIndexes();
    for (const CellController* area : TaggedAreas()) {
        if (area->type == CellType::RunSetGroupCell) {
            sizes.emplace_back(elements->runSetCellContRowCount, elements->runSetCellContColumnCount,
                               elements->runSetCellContPageCount);
        } else if (area->type == CellType::PairGroupCell) {
            sizes.emplace_back(elements->pairCellContRowCount, elements->pairCellContColumnCount,
                               elements->pairCellContPageCount);
        }
    }
    return sizes;
}

CellType OkeyGame101::MyCellType() const {
    return myPlayerOkey101Mod() ? myPlayerOkey101Mod()->cellType : CellType::None;
}

bool OkeyGame101::CanShowGoPairButton() const {
    // Opening with runs or sets rules out going pair, so the button stays hidden from then on.
    return OkeyGame::CanShowGoPairButton() && MyCellType() != CellType::RunSetGroupCell;
}

void OkeyGame101::UpdateMiddle(int indicator, int deckSize, const std::vector<int>& okeyIds) {
    OkeyGame::UpdateMiddle(indicator, deckSize, okeyIds);
    // Read after the base call, so that the areas get the special tile that belongs to the new
    // indicator.
    Areas().SetSpecialId(SpecialId());
}

// The borders are taken from the message as they stand, not raised to the higher value, so they
// can also fall when an opening is taken back. Both panel updates come after the assignments
// because they show the new values.
void OkeyGame101::UpdateOpenHandScores(const OpeningMinimums& minimums) {
    runSetGroupBorder = minimums.minOpenHandSerialScore;
    pairGroupBorder = minimums.minOpenHandPairScore;
    UpdateBoardScorePanel(true);
    UpdateBoardScorePanelScore();
}

// Rounds and rejoins

void OkeyGame101::ResetRound() {
    cardsInTable.clear();
    myRunSetGroupScore = myPairScore = unorderedTileCount = 0;
    OkeyGame::ResetRound();
    Areas().ResetCellControllers();
    UpdateBoardScorePanel(false);
    // Immediate and forced, unlike the calls in the turn handlers, so that nothing of the old
    // round is left to fade out.
    OnMyTurnUIUpdate(false, true, true);
    Areas().SetActive(false);
    elements->okey101MiddleInfoPanel->UpdatePanel(false, 0, 0);
    // The players listed here have had their opening animation; emptying the list lets it play
    // again in the next round.
    openHandAnimShowedPlayerIds.clear();
}

void OkeyGame101::ShowRound(int roundIndex, const OpeningMinimums& minimums) {
    Areas().SetActive(true);
    elements->okey101MiddleInfoPanel->UpdatePanel(true, roundIndex, ScoreController::RoundCount());
    UpdateOpenHandScores(minimums);
}

void OkeyGame101::OnStartNewRound(const tessel::StartNewRoundViewModel& e) {
    OkeyGame::OnStartNewRound(e);
    // A message of another type would throw std::bad_cast here, as a failed cast to a reference
    // does.
    ShowRound(GamePlayControl()->scoreController->RoundIndex(), dynamic_cast<const okey::StartNewRoundViewModel&>(e));
    OnMyTurnUIUpdate(false, false, false);
}

void OkeyGame101::OnSyncGameState(const SyncGameStateViewModel& e) {
    OkeyGame::OnSyncGameState(e);
    const auto states = e.PlayerStates();
    // The round is the number of finished rounds plus one: three scores for the first player make
    // it round 4. With no player states it is round 1.
    ShowRound(states.empty() ? 1 : int(states.front()->scores.size()) + 1, e);

    // The message has every group, also those that may lie there already.
    Areas().ResetCellControllers();
    // Groups are opened one at a time because each names its own player. They are laid at once and
    // as confirmed, and a group whose seat is not found is left out.
    for (const auto& [item, playerId] : e.openHandItems) {
        if (PlayerActor* seat = SeatNamedBy("syncgamestate", playerId))
            OpenHand({WithTiles(item, *seat)}, seat, false, true);
    }
    for (const auto& state : states) {
        PlayerActor* seat = GetPlayerByPlayerId(state->playerId);
        if (seat) seat->okeySubModule->SetOpenedHandPoint101(state->openHandScore);
    }
    CalculateMyHandScore();
    UpdateBoardScorePanelScore();
    elements->okey101ScorePanel->ShowBorders(!myPlayerOkey101Mod() || myPlayerOkey101Mod()->OpenedHandPoint101() <= 0);
    OnMyTurnUIUpdate(IsMyTurn(), false, false);
    UpdateTileHighlightsOfBoard();
}

// Turns

void OkeyGame101::OnAvailableMoves(const AvailableMovesPtr& e) {
    // The base call comes first because the IsMoveAllowed check below must see the new moves.
    OkeyGame::OnAvailableMoves(e);
    // New moves end the wait for an answer. The list is emptied before the sort because SortMyHand
    // leaves out the tiles in it; those still in my hand can then return to the rack.
    ClearCardsInTable();
    dealCards->Sort(false);
    Areas().SetStatus(IsMoveAllowed(OkeyGameMoves::ADD_CARD));
    OnMyTurnUIUpdate(true, false, false);
}

void OkeyGame101::OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& playCardViewModel, bool isMyCard) {
    // Another player's discard says nothing about my open request, so only my own clears the list.
    if (isMyCard) ClearCardsInTable();
    OkeyGame::OnPlayCard(card, playCardViewModel, isMyCard);
    Areas().SetStatus(false);
    Areas().ResetAddCardRestricts();
    // Ends that were full for this turn are open again.
    UpdateTileHighlightsOfBoard();
    if (IsMe(playCardViewModel.currentPlayerId)) {
        UnhighlightMeldingCell();
        OnMyTurnUIUpdate(false, false, false);
    }

    const int penalty = dynamic_cast<const PlayCardViewModel&>(playCardViewModel).penaltytPoint;
    const PlayerActor* seat = GetPlayerByPlayerId(playCardViewModel.currentPlayerId);
    // The toast names the player, whoever he is, and a penalty of 0 shows nothing.
    if (penalty != 0 && seat) {
        InGameNotification::AddWithLocalization("OKEY101.PENALTY_NOTIFICATION",
                                                {TextParam::Name(seat->PlayerName()), penalty});
    }
}

// The highlights and my scores depend on the hand, so both are refreshed after the base class has
// handled the tile. OnTakeCardFromDeck keeps the same order.
void OkeyGame101::OnTakeCardFromPlayer(const TakeCardFromPlayerViewModel& e) {
    OkeyGame::OnTakeCardFromPlayer(e);
    UpdateTileHighlightsOfBoard();
    OnMyDeckSeriesChanged();
}

void OkeyGame101::OnTakeCardFromDeck(const TakeCardFromDeckViewModel& e) {
    OkeyGame::OnTakeCardFromDeck(e);
    UpdateTileHighlightsOfBoard();
    OnMyDeckSeriesChanged();
}

void OkeyGame101::OnGoPair(const GoPairViewModel& e) {
    OkeyGame::OnGoPair(e);
    UpdateRightPanel();
}

// Tiles that move between a seat and the table

CardActor* OkeyGame101::TakeFromSeat(const PlayerActor& seat, int id) {
    CardActor* tile = GetCard(id, seat.PlayCardPlacement()->Position());
    tile->SetIsNewCard(false);
    dealCards->Remove(tile);
    return tile;
}

// The item is taken by value, so the message keeps its own copy. The actors are rebuilt from the
// ids in group, in the same order.
OpenHandItem OkeyGame101::WithTiles(OpenHandItem item, const PlayerActor& seat) {
    item.cardActors.clear();
    for (const int id : item.group) item.cardActors.emplace_back(TakeFromSeat(seat, id));
    return item;
}

void OkeyGame101::GiveToSeat(const PlayerActor& seat, const CardActors& tiles) {
    const bool isMine = IsMe(seat.PlayerId());
    for (CardActor* tile : tiles) {
        (isMine ? dealCards : collectDeck)->Add(tile, false);
        // The seat may lay the tile down again before this one has faded.
        if (!isMine) RemoveCardInUse(tile);
    }
    // Runs once after the loop, so that the tiles move together: mine are sorted into the hand,
    // another player's are gathered at his seat.
    isMine ? dealCards->Sort(false) : collectDeck->Collect(seat.PlayCardPlacement(), false);
}

void OkeyGame101::OnOpenOkeyHand(const OpenHandViewModel& e) {
    QStringList groups;
    for (const OpenHandItem& item : e.openHandItems) groups.append(CardLists::Join(item.group));
    Logger::LogInfo(QString("OnOpenHandOkey: %1/%2").arg(e.currentPlayerId).arg(groups.join('|')), LOG_TAGS::GAME);
    // Done before the seat is looked up, so that my waiting tiles are released even when the
    // report names no known seat.
    ClearCardsInTable();
    PlayerActor* seat = SeatNamedBy("openhandokey", e.currentPlayerId);
    if (!seat) return;
    // Read before OpenHand, because the opening itself can change it. Comparing the two values
    // below calls GoPair only on the change, so further pairs from the same player do not announce
    // it again.
    const bool wasGoingPair = seat->okeySubModule->IsGoingPair();

    OpenHandItems items;
    for (const OpenHandItem& item : e.openHandItems) items.push_back(WithTiles(item, *seat));
    // My own tiles already lie on the table from the click; this lays them again without marking
    // them as awaiting.
    OpenHand(items, seat, false, false);
    dealCards->Sort(false);
    UpdateOpenHandScores(e);

    if (IsMe(e.currentPlayerId)) {
        elements->okey101ScorePanel->ShowBorders(false);
        if (MyCellType() == CellType::RunSetGroupCell) UpdatePairButtons(PAIR_STATES::NONE, true);
    }
    if (!wasGoingPair && seat->okeySubModule->IsGoingPair()) GoPair(e.currentPlayerId);
    UpdateTileHighlightsOfBoard();
    ShowOpenHandAnimation(*seat);
    ResetNewCardStatus();
}

void OkeyGame101::OnAddCard(const AddCardViewModel& e) {
    Tiles added;
    for (const AddCardItem& add : e.addCardItems) added.push_back(add.cardId);
    QStringList swapped;
    for (const ReplaceCardItem& swap : e.replaceCardItems) {
        swapped.append(QString("%1<->%2").arg(swap.cardId).arg(swap.replacedCardId));
    }
    Logger::LogInfo(QString("OnAddCard: %1/Add: %2 Replace: %3")
                        .arg(e.currentPlayerId)
                        .arg(CardLists::Join(added), swapped.join(',')),
                    LOG_TAGS::GAME);
    ClearCardsInTable();
    const PlayerActor* seat = SeatNamedBy("addcard", e.currentPlayerId);
    if (!seat) return;

    // Copied because the actors have to be filled in and the message is const.
    ReplaceCardItems swaps = e.replaceCardItems;
    CardActors okeys;
    for (ReplaceCardItem& swap : swaps) {
        swap.cardActor = TakeFromSeat(*seat, swap.cardId);
        // This okey lies on the table, so it is fetched without a seat position. It is picked out
        // by the id that the swap replaces.
        okeys.append(GetCard(swap.replacedCardId));
    }
    ReplaceCards(swaps, false);

    AddCardItems adds = e.addCardItems;
    for (AddCardItem& add : adds) add.cardActor = TakeFromSeat(*seat, add.cardId);
    AddCards(adds, false);

    // The okeys change hands after all tiles are laid. For a hand of 8 with one swap and two adds,
    // three tiles leave and one okey returns, which makes 6.
    GiveToSeat(*seat, okeys);
    if (IsMe(e.currentPlayerId)) OnMyTurnUIUpdate(true, false, false);
    UpdateTileHighlightsOfBoard();
}

void OkeyGame101::OnCollectOpenedCards(const CollectOpenedCardViewModel& e) {
    const PlayerActor* seat = SeatNamedBy("collectopenedcards", e.currentPlayerId);
    if (!seat) return;
    // The message decides this, since taking an opening back can also undo going pair.
    seat->okeySubModule->SetIsGoingPair(e.isGoingPair);
    GiveToSeat(*seat, Areas().CollectGroups(e.groupIndexes));
    UpdateOpenHandScores(e);
    UpdateTileHighlightsOfBoard();
}

void OkeyGame101::OnGiveBackCard(const GiveBackCardViewModel& e) {
    const PlayerActor* seat = SeatNamedBy("givebackcard", e.currentPlayerId);
    if (!seat) return;
    CardActor* tile = TakeFromSeat(*seat, e.cardId);
    tile->SetAsLastSibling();
    // The tile was taken from the player before this one, so it goes back among that player's
    // discards.
    AddGroundCards(tile, GetPreviousPlayer(e.currentPlayerId)->PlayerId());
    SortGroundCards(false);
}

}  // namespace tessel::okey
