// What an OkeyGame suggests to the player: the hints, and the button for going for pairs.
#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "protocol/okey/OkeyMessages.h"

namespace tessel::okey {
namespace {

// Compared with completedOkeyGameCount, which counts games started on this device.
constexpr int firstGameWithWordedHints = 5;

}  // namespace

// Works out each hint afresh from the current moves and the hand, so it has to run again whenever
// either changes. A null `card` means that no tile is being dragged.
void OkeyGame::UpdateHighlight(CardActor* card) {
    const bool isWorded = completedOkeyGameCount >= firstGameWithWordedHints;
    const bool canDraw = IsMoveAllowed(OkeyGameMoves::TAKE_CARD_FROM_DECK);
    // With one tile left, discarding it is the finish. A last tile thus lights highlightFinishGame
    // and leaves highlightPlayCard dark.
    const bool canDiscard = IsMoveAllowed(TurnBasedGameMoves::PLAY_CARD) && dealCards->Items().size() != 1;
    const bool canFinish = CanFinishWith(card);
    const bool holdsClassicOkey = IsClassic() && card && Tile::IsOkey(card->Id(), specialId);

    Scene::SetActive(elements->highlightTakeCardFromPlayer, IsMoveAllowed(OkeyGameMoves::TOOK_CARD_FROM_PLAYER));
    Scene::SetActive(elements->highlightTakeFromDeck, canDraw);
    Scene::SetActive(elements->firstInfoTakeCardFromDeck, canDraw && isWorded);
    Scene::SetActive(elements->highlightPlayCard, canDiscard);
    Scene::SetActive(elements->firstInfoPlayCard, canDiscard && isWorded);
    Scene::SetActive(elements->highlightGiveBack, IsMoveAllowed(OkeyGameMoves::GIVE_BACK));
    // At most one of the two finish hints shows: dragging the okey in Classic picks the second,
    // anything else the first.
    Scene::SetActive(elements->highlightFinishGame, canFinish && !holdsClassicOkey);
    Scene::SetActive(elements->highlightFinishGameOrContinue, canFinish && holdsClassicOkey);
}

// Outside Classic, or with no tile dragged, only a hand of exactly one tile can finish. In Classic
// a dragged tile has the rack's groups checked by IsValidHand, which a derived table may override.
bool OkeyGame::CanFinishWith(const CardActor* card) const {
    if (!IsMoveAllowed(TurnBasedGameMoves::PLAY_CARD)) return false;
    if (!IsClassic() || !card) return dealCards->Items().size() == 1;
    return IsValidHand(elements->boardSlotController->CardIdsBySlotGroup(card->Id()), " CheckFinishHighlight: ");
}

// Also null when no seat has my id, so callers test the result before using it.
PlayerActorOkeySubModule* OkeyGame::myPlayerOkey101Mod() const {
    const PlayerActor* seat = IsSpectator() ? nullptr : GetPlayerByPlayerId(Config().MyPlayerId());
    return seat ? seat->okeySubModule : nullptr;
}

bool OkeyGame::AmGoingPair() const {
    return myPlayerOkey101Mod() && myPlayerOkey101Mod()->IsGoingPair();
}

// `canGoPair` matters for GO_PAIR alone; other states are set as given. A spectator is always
// moved to NONE, which closes the discard lists too.
void OkeyGame::UpdatePairButtons(PAIR_STATES state, bool canGoPair) {
    StateBy& buttons = *elements->pairBtnStates;
    if (IsSpectator()) state = PAIR_STATES::NONE;
    if (state == PAIR_STATES::NONE) ShowDiscards(false);
    if (state != PAIR_STATES::GO_PAIR) return buttons.SetState(state);

    if (CanShowGoPairButton() && IsMyTurn() && canGoPair) return buttons.SetState(PAIR_STATES::GO_PAIR);
    // Someone who goes for pairs keeps the switch of the discard lists.
    if (AmGoingPair() && buttons.State<PAIR_STATES>() != PAIR_STATES::NONE) return;
    // The chance has lapsed, so a popover still open must close or the player could accept an
    // offer that no longer stands.
    elements->goPairPopover->Hide();
    buttons.SetState(PAIR_STATES::NONE);
}

// GO_PAIR merely opens the popover; the seat changes when OnGoPair arrives. SHOW and HIDE swap:
// after SHOW the lists are open and the button offers HIDE. RESET and NONE do nothing here.
void OkeyGame::OnClickPairButton(PAIR_STATES state) {
    if (state == PAIR_STATES::GO_PAIR) return elements->goPairPopover->Show();
    if (state != PAIR_STATES::SHOW && state != PAIR_STATES::HIDE) return;
    ShowDiscards(state == PAIR_STATES::SHOW);
    UpdatePairButtons(state == PAIR_STATES::SHOW ? PAIR_STATES::HIDE : PAIR_STATES::SHOW, true);
}

void OkeyGame::ShowDiscards(bool isShown) {
    for (const auto& pile : throwDecks) isShown ? pile->ShowDiscardTiles() : pile->HideDiscardedTilesPopover();
}

void OkeyGame::OnGoPair(const GoPairViewModel& e) {
    GoPair(e.playerId);
}

// The seat is marked for whichever player went for pairs, but the discard lists open only when
// that player is me.
void OkeyGame::GoPair(int playerId) {
    if (PlayerActor* seat = SeatNamedBy("gopair", playerId)) seat->okeySubModule->SetIsGoingPair(true);
    if (IsMe(playerId)) OnClickPairButton(PAIR_STATES::SHOW);
}

}  // namespace tessel::okey
