#pragma once

#include "offline/rules/bots/BidCalculator.h"

namespace tessel::offline {

class BatakBase;

/// Decides for every computer seat of one game.
class BatakAI {
public:
    virtual ~BatakAI() = default;

    virtual void setGame(const BatakBase* game) = 0;
    /// 0 is a pass.
    virtual int selectBidToPlay(CardSpan hand) = 0;
    virtual int selectTrumpToPlay(CardSpan hand) = 0;
    virtual int selectCardToPlay(CardSpan availableCards, int currentPlayer) = 0;
    /// How this bot judges hands.
    virtual const BidCalculator& getBidCalculator() const = 0;
};

/// A bot that can also bury cards.
class BatakDiscardAI {
public:
    virtual ~BatakDiscardAI() = default;

    /// Takes the card to give away out of `hand`.
    virtual int discardWorstCardAtHand(Cards& hand) = 0;
};

}  // namespace tessel::offline
