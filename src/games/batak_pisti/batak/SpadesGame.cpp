#include "games/batak_pisti/batak/SpadesGame.h"

#include "net/SFSObserver.h"
#include "table/layouts/BatakInspectorElements.h"

namespace tessel::batak {

void SpadesGame::Enable() {
    listening.Add(SFSObserver::Instance().OnSelectBidBlindNill, this, &SpadesGame::OnSelectBidBlindNil);
    BatakGame::Enable();
}

void SpadesGame::DisablePlayableOptions(bool withoutCardSelectionPopover) {
    BatakGame::DisablePlayableOptions(withoutCardSelectionPopover);
    elements->bidBlindNilSelection->Hide();
}

void SpadesGame::ResetRound() {
    // The last round left the sorter face up, and the next hand must start hidden again.
    dealCards->CurrentSorter().SetIsBack(true);
    BatakGame::ResetRound();
}

void SpadesGame::OnSelectBidBlindNil(const SelectBidBlindNilViewModel& e) {
    PlayerActor* seat = SeatNamedBy("bidblindnil", e.playerId);
    if (!seat) return;
    seat->IsBidBlindNill = e.isBidBlindNil;
    StopPlayerTimers();
    // The flag above is kept for every seat, but only my own answer turns my cards.
    if (!seat->IsItMe()) return;
    elements->bidBlindNilSelection->Hide();
    // Turns the cards themselves; ShowHand then makes later sorts keep them face up.
    FlipOverCards(false);
    ShowHand(false);
}

void SpadesGame::OnSyncGameState(const SyncGameStateViewModel& e) {
    for (const auto& state : e.PlayerStates()) {
        PlayerActor* seat = GetPlayerByPlayerId(state->playerId);
        if (!seat) continue;
        seat->IsBidBlindNill = state->isBidBlindNill;
        // Set before the base call, so the hand already has its right side when the snapshot is
        // applied.
        if (seat->IsItMe()) ShowHand(!state->seeCard);
    }
    BatakGame::OnSyncGameState(e);
}

void SpadesGame::FlipOverCards(bool isBack) {
    for (CardActor* card : PlayableCards()) card->FlipOver(isBack);
}

void SpadesGame::ShowHand(bool isBack) {
    dealCards->CurrentSorter().SetIsBack(isBack);
    dealCards->Sort(true);
}

}  // namespace tessel::batak
