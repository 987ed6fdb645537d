#pragma once

#include "offline/rules/bots/BidCalculator.h"

namespace tessel::offline {

struct PlayerHand {
    /// The hand's strength as a bot would judge it.
    float getValence(const BidCalculator& calculator = {}) const { return calculator.getMaxBidValue(cards); }

    int playerId = 0;
    Cards cards;
};

/// One deal: every hand and the ground cards.
struct DealCardsModel {
    void addPlayerHand(PlayerHand hand) { playerHands.push_back(std::move(hand)); }
    void addGroundCards(int cardId) { groundCards.push_back(cardId); }

    /// Null when the seat has no hand.
    const PlayerHand* getPlayerHandByPlayerId(int playerId) const;
    PlayerHand* getPlayerHandByPlayerId(int playerId);
    /// Empty when the seat has no hand.
    Cards getCardsByPlayerId(int playerId) const;

    /// Does nothing unless both seats have a hand.
    void changeHandsBetween(int playerId1, int playerId2);
    /// Sorts the hands, strongest first, and hands the one at `ith` (from 1) to the seat.
    void giveIthBestHandTo(int ith, int playerId, const BidCalculator& calculator = {});

    std::vector<PlayerHand> playerHands;
    Cards groundCards;
};

}  // namespace tessel::offline
