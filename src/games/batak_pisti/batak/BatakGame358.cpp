/*
 * Runs the card swaps and fixed targets of 3-5-8 on top of the common Batak table. A swap arrives
 * either as a live message or inside a snapshot, and both end in SwapCardWithPopup, which changes
 * my hand, shows the popover and starts a timed cleanup. New moves, a trump choice or another swap
 * end that display early through DisableSwapCardFeatures. The clearing handle is shared by these
 * paths, so that an old cleanup can be stopped before a new picker or swap is shown.
 */
#include "games/batak_pisti/batak/BatakGame358.h"

#include "net/SFSObserver.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/BatakInspectorElements.h"
#include "table/scores/ScoreController.h"

namespace tessel::batak {

using Highlight = CardActor::HIGHLIHTS;

void BatakGame358::Enable() {
    listening.Add(SFSObserver::Instance().OnSwapCards, this, &BatakGame358::OnSwapCards);
    BatakGame::Enable();
}

bool BatakGame358::IsCardPlayableOnTurn() const {
    return IsMoveAllowed(BatakGameMoves::DIG_IN) || IsMoveAllowed(BatakGameMoves::SWAP);
}

void BatakGame358::SetColors() {
    // Colours follow the player id, which starts at 1, and not the seat's place in the list.
    for (PlayerActor* seat : players) seat->SetColor(GetColor(seat->PlayerId() - 1), elements->emptySeatColor);
}

void BatakGame358::DisablePlayableOptions(bool withoutCardSelectionPopover) {
    BatakGame::DisablePlayableOptions(withoutCardSelectionPopover);
    if (!withoutCardSelectionPopover) {
        elements->swapCardSelectionPopover->Hide();
        elements->swapCardExchangePopover->Hide();
    }
    // Disabled in both cases, so a popover that is left open cannot send a second choice.
    elements->swapCardSelectionPopover->SwapBtn()->SetInteractable(false);
}

void BatakGame358::OnSelectBid(const SelectBidViewModel& e) {
    BatakGame::OnSelectBid(e);
    ShowTargetChanges();
}

void BatakGame358::ShowTargetChanges() {
    const ScoreController& scores = *GamePlayControl()->scoreController;
    // Below 2 there is no finished round to compare with, and back() needs at least one.
    if (scores.RoundIndex() < 2) return;
    const std::vector<RoundScore>& lastRound = scores.FinishedRounds().back();
    // A round in which no seat scored above or below zero leads to no swaps worth showing.
    if (std::ranges::none_of(lastRound, &RoundScore::score)) return;

    std::map<int, SwapCardChangeAmountPopover::ScoreByPlayer> changes;
    for (int playerId = 1; playerId <= PlayerCount(); ++playerId) {
        // The targets move on by one seat each round.
        const int previousTarget = GetNextPlayer(playerId)->TargetBidCount();
        // Scores are stored from index 0 and player ids start at 1. If the next seat now has
        // target 5, this seat played for 5 last round, and its score is paired with that 5.
        changes.insert({playerId, {lastRound.at(playerId - 1).score, previousTarget}});
    }
    elements->swapCardChangeAmountPopover->Show(changes);
}

void BatakGame358::OnAvailableMoves(const AvailableMovesPtr& e) {
    DisableSwapCardFeatures();
    // Left running, it would later put the hand back under a picker and undim it.
    clearing.Stop();
    // It stands where my choices open.
    elements->swapCardChangeAmountPopover->Hide();
    BatakGame::OnAvailableMoves(e);
    // The picker needs the moves that the base call has just taken in, so this check cannot come
    // earlier.
    if (!IsMoveAllowed(BatakGameMoves::SWAP)) return;
    elements->swapCardSelectionPopover->Show(BatakAvailableMoves()->victimsCardCount, GetPlayableTime(e->countDown),
                                             GetTotalTimeOfPlayable(e->countDown));
    digInTableDeck->SetParent(true);
    SetDealCardsParentSibling(true);
}

void BatakGame358::OnSelectTrumpSuit(const SelectTrumpSuitViewModel& e) {
    BatakGame::OnSelectTrumpSuit(e);
    DisableSwapCardFeatures();
    elements->swapCardChangeAmountPopover->Hide();
}

void BatakGame358::OnSyncGameState(const SyncGameStateViewModel& e) {
    BatakGame::OnSyncGameState(e);
    if (e.swapCard) SwapCardWithPopup(*e.swapCard, e.swapCardRemainingTime);
}

// A remaining time of 0 means that the swap has just happened and its display time must be worked
// out here.
void BatakGame358::SwapCardWithPopup(const SwapCardsViewModel& e, int swapCardRemainingTime) {
    DisableSwapCardFeatures();
    clearing.Stop();
    digInShowDeck->SetParent(true);
    const int me = Config().MyPlayerId();
    // Only a seat that takes cards had a picker open, so the options are closed for that seat
    // alone.
    if (std::ranges::count(e.swapCards, me, &SwapCardsViewModel::SwapCard::perpetratorId) > 0) {
        DisablePlayableOptions(false);
    }

    int given = 0;
    for (const auto& swap : e.swapCards) {
        // Counts the cards of every swap, including those between other seats, because the popover
        // shows them all and needs time for each.
        given += int(swap.givenCards.size());
        if (swap.perpetratorId == me) Exchange(swap.takenCards, swap.givenCards);
        // The same swap seen from the other side: what the perpetrator gives comes in, and what it
        // takes goes out.
        if (swap.victimId == me) Exchange(swap.givenCards, swap.takenCards);
    }
    dealCards->Sort(true);

    const IBatakGameConfig& config = BatakConfig();
    // A snapshot's remaining time wins. Otherwise each given card adds its animation time to the
    // constant part. Times are in milliseconds, so 1500 becomes 1.5 seconds below.
    const int showMs = swapCardRemainingTime > 0 ? swapCardRemainingTime
                                                 : config.SwapCardConstantTime() + config.SwapCardAnimTime() * given;
    elements->swapCardChangeAmountPopover->Hide();
    elements->swapCardExchangePopover->Show(e, showMs / 1000.f);
    SetDealCardsParentSibling(true);
    GamePlayControl()->gameCoroutines->StartCoroutine(ClearSwapAfter(showMs / 1000.f), clearing);

    const int countdown = e.nextStateTimer > 0 ? e.nextStateTimer : config.TurnTimeInterval();
    SetCurrentPlayerId(e.nextPlayerId, countdown, countdown, showMs);
}

// A card on both lists never leaves the hand. With 5 and 9 coming in and 9 and 12 going out, 5 is
// added as new, 9 is marked as returned, and 12 is removed and hidden.
void BatakGame358::Exchange(const std::vector<int>& cardsIn, const std::vector<int>& cardsOut) {
    for (const int id : cardsIn) {
        if (std::ranges::count(cardsOut, id) == 0) {
            CardActor* card = GetCard(id);
            card->SetHighlight(Highlight::SWAP_NEW);
            dealCards->Add(card, false);
        } else if (CardActor* returned = CardInHand(id)) {
            returned->SetHighlight(Highlight::SWAP_SAME);
        }
    }
    for (const int id : cardsOut) {
        CardActor* card = CardInHand(id);
        // Null means that the card is not in my hand, so there is nothing to take out.
        if (!card || std::ranges::count(cardsIn, id) > 0) continue;
        dealCards->Remove(card);
        card->SetActive(false);
    }
}

Routine BatakGame358::ClearSwapAfter(float seconds) {
    co_await WaitSeconds(seconds);
    DisableSwapCardFeatures();
}

void BatakGame358::DisableSwapCardFeatures() {
    for (CardActor* card : dealCards->Items()) card->SetHighlight(Highlight::DEFAULT);
    elements->swapCardExchangePopover->Hide();
    SetDealCardsParentSibling(false);
}

}  // namespace tessel::batak
