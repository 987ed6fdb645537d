/*
 * Narrows the common Batak table to a game whose targets are fixed, so the bidding hooks are
 * answered with constants and the real additions deal with swapping cards between seats.
 */
#pragma once

#include "games/batak_pisti/batak/BatakGame.h"

namespace tessel::batak {

/// 3-5-8: fixed targets, and from the second round on cards change hands by the last round's results.
class BatakGame358 : public BatakGame {
public:
    using BatakGame::BatakGame;

    GAME_TYPES GameMode() const override { return GAME_TYPES::GAME358; }
    // The three targets together: 3 + 5 + 8 = 16.
    int MaxBidCount() const override { return 16; }
    bool IsUsingDigIn() const override { return true; }

    void Enable() override;
    void DisablePlayableOptions(bool withoutCardSelectionPopover) override;

protected:
    bool IsCardPlayableOnTurn() const override;
    bool ChangeDealCardSiblingOnTrump() const override { return false; }
    bool UseDealerPlayer() const override { return false; }
    // Nobody bids here, so the selection counts as complete at once and no bid can be picked.
    bool IsBidSelectionCompleted(const SelectBidViewModel&) const override { return true; }
    bool CanSelectBid(bool, int) const override { return false; }

    void SetColors() override;
    void OnSelectBid(const SelectBidViewModel& e) override;
    void OnAvailableMoves(const AvailableMovesPtr& e) override;
    void OnSelectTrumpSuit(const SelectTrumpSuitViewModel& e) override;
    void OnSyncGameState(const SyncGameStateViewModel& e) override;

private:
    void ShowTargetChanges();
    // A live message brings no remaining time, and the 0 makes the display time depend on the
    // number of cards given.
    void OnSwapCards(const SwapCardsViewModel& e) { SwapCardWithPopup(e, 0); }
    void SwapCardWithPopup(const SwapCardsViewModel& e, int swapCardRemainingTime);
    void Exchange(const std::vector<int>& cardsIn, const std::vector<int>& cardsOut);
    Routine ClearSwapAfter(float seconds);
    void DisableSwapCardFeatures();

    // The pending cleanup after a swap. It must be stopped before anything else lifts the hand or
    // highlights cards.
    RoutineHandle clearing;
};

}  // namespace tessel::batak
