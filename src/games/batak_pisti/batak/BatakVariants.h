#pragma once

#include "games/batak_pisti/batak/BatakGame.h"

// The variants that differ from the common table by their constants alone.
namespace tessel::batak {

/// Spades are always trump, and every seat bids once, for itself.
class BatakGameSolo : public BatakGame {
public:
    using BatakGame::BatakGame;

    GAME_TYPES GameMode() const override { return GAME_TYPES::SOLO; }
    int MinBidCount() const override { return 0; }
    bool UseConstTrumpSuit() const override { return true; }

protected:
    bool IsBidSelectionCompleted(const SelectBidViewModel& e) const override { return HasEverySeatBid(e); }
    bool CanSelectBid(bool isCompleted, int playerBid) const override { return !isCompleted && playerBid == -1; }
};

/// The highest bidder names the trump.
class BatakGameBidding : public BatakGame {
public:
    using BatakGame::BatakGame;

    GAME_TYPES GameMode() const override { return GAME_TYPES::BIDDING; }
    int DefaultBidCountForRoundStarter() const override { return 4; }
};

/// Bidding for three, whose winner exchanges four cards with the spare ones.
class BatakGameDiscard : public BatakGame {
public:
    using BatakGame::BatakGame;

    GAME_TYPES GameMode() const override { return GAME_TYPES::DISCARD; }
    int MinBidCount() const override { return 2; }
    int MaxBidCount() const override { return 16; }
    int DefaultBidCountForRoundStarter() const override { return 8; }
    bool IsUsingDigIn() const override { return true; }
};

}  // namespace tessel::batak
