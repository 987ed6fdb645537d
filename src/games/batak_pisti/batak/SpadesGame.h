/*
 * Sets the Spades constants and declares the steps that keep a hand face down until the blind nil
 * answer.
 */
#pragma once

#include "games/batak_pisti/batak/BatakGame.h"

namespace tessel::batak {

/// Spades. The hand stays face down until the player has chosen for or against blind nil.
class SpadesGame : public BatakGame {
public:
    using BatakGame::BatakGame;

    GAME_TYPES GameMode() const override { return GAME_TYPES::SPADES; }
    int MinBidCount() const override { return 0; }
    bool UseConstTrumpSuit() const override { return true; }

    void Enable() override;
    void DisablePlayableOptions(bool withoutCardSelectionPopover) override;
    // Turns the playable cards only. The sorter keeps its own side, which ShowHand sets.
    void FlipOverCards(bool isBack);

protected:
    // Half a turn about the vertical axis, so cards travel with their backs to the player,
    // matching the face-down sorter below.
    QVector3D DealStartRotation() const override { return {0, 180, 0}; }
    bool ellipseCardSorterIsBack() const override { return true; }
    bool IsBidSelectionCompleted(const SelectBidViewModel& e) const override { return HasEverySeatBid(e); }

    void ResetRound() override;
    void OnSyncGameState(const SyncGameStateViewModel& e) override;

private:
    void OnSelectBidBlindNil(const SelectBidBlindNilViewModel& e);
    void ShowHand(bool isBack);
};

}  // namespace tessel::batak
