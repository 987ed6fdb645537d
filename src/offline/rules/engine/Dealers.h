#pragma once

#include "offline/rules/engine/DealCardsModel.h"

namespace tessel {
class Random;
}

namespace tessel::offline {

/// Deals a fresh pack: the ground cards, then the subclass's own step, then the rest at random.
class AbstractDealer {
public:
    /// `random` must outlive the dealer.
    explicit AbstractDealer(Random& random) : random(random) {}
    virtual ~AbstractDealer() = default;

    DealCardsModel deal(int playerNumber, int cardNumberOnHand, int numberOfGroundCards);

protected:
    virtual void deal() = 0;

    static Cards getCardsByValue(CardSpan deck, const std::vector<int>& ranks);
    /// Moves up to `cardCount` cards from the front of `availableCards` to the seat, and out of the deck.
    void popNCard(int playerId, int cardCount, Cards& availableCards);
    void takeRandomCard(int playerId, int cardCount, Cards& availableCards);
    void takeRandomCardForAllPlayers(int cardCount, Cards& availableCards);

    DealCardsModel dealCards;
    Cards deck;

private:
    Random& random;
};

/// Gives every seat a share of the high cards first.
class StandardDealer : public AbstractDealer {
public:
    StandardDealer(int takeBiggerCardCount, std::vector<int> biggerCardValues, Random& random);

    using AbstractDealer::deal;

protected:
    void deal() override;

private:
    int takeBiggerCardCount;
    /// The ranks that count as high.
    std::vector<int> biggerCardValues;
};

}  // namespace tessel::offline
