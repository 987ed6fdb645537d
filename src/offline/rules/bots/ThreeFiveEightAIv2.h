#pragma once

#include "offline/rules/bots/DiscardAI.h"

namespace tessel::offline {

/// The discard bot, which also picks the cards to give away in a 3-5-8 swap.
class ThreeFiveEightAIv2 : public DiscardAIv2 {
public:
    /// The cards that the seat to move gives, in giving order.
    Cards AI(CardSpan hand, int cardCount) const;
    /// The lowest card of the weakest suit.
    int swapMostLessSuitBid(CardSpan hand) const;

private:
    Cards giveWeakestCards(Cards hand, int cardCount) const;
    Cards fishForTrumpHonours(Cards hand, int cardCount) const;
};

}  // namespace tessel::offline
