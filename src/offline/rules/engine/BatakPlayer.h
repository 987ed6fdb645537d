#pragma once

#include <optional>

#include "offline/rules/Card.h"

namespace tessel::offline {

/// One seat: its cards in this round, and the records that make up the results.
struct BatakPlayer {
    explicit BatakPlayer(int playerId);

    void resetPlayerForNewRound();
    void receiveCards(CardSpan cards) { hand.insert(hand.end(), cards.begin(), cards.end()); }
    void removeCard(int cardId) { std::erase(hand, cardId); }
    /// Whether each of the cards is in the hand, and none is named twice.
    bool holdsAll(CardSpan cards) const { return !findCardNotHeld(cards); }
    std::optional<int> findCardNotHeld(CardSpan cards) const;

    void addPoint() { ++currentPoint; }
    void removePoint(int point) { currentPoint -= point; }
    /// Appends a score in place of the first round that scored 0.
    void setRoundScores(int newNegPosPoint);
    int getTotalScore() const;
    void onFinishRound();
    void setIsPlayerRealOnStart(bool isReal) { isRealOnStart.push_back(isReal); }
    void setIsPlayerRealOnFinish(bool isReal) { isRealOnFinish.push_back(isReal); }

    QString ToString() const;

    Cards hand;
    Cards playedCards;
    /// -1 before the seat has bid, 0 after a pass; after the bidding, the tricks it must take.
    int bid = -1;
    /// The tricks credited to the seat in this round.
    int currentPoint = 0;
    std::vector<int> roundScores;
    std::vector<int> takenPointOnRounds;
    int playerId;
    /// The opposite seat of a table of four.
    int partnerId;
    bool canSelectBid = true;
    /// The seat's card on the current trick.
    int stackCard = Card::None;
    std::vector<int> allBids;
    std::vector<int> wonHand;
    /// Whether a person held the seat when each game started and finished.
    std::vector<bool> isRealOnStart;
    std::vector<bool> isRealOnFinish;
    int potBreakRound = -1;
};

}  // namespace tessel::offline
