#pragma once

#include "offline/rules/bots/BiddingAIv3.h"

namespace tessel::offline {

/// Bids on the hope of good ground cards, and buries the cards that it will miss least.
template <class CardPlay>
class DiscardAI : public CardPlay, public BatakDiscardAI {
public:
    DiscardAI();

    float getBid(CardSpan hand, int trump) override;
    int discardWorstCardAtHand(Cards& hand) override;

private:
    int getDiscardCardByBidDifference(CardSpan hand) const;
};

extern template class DiscardAI<BiddingAIv2>;
extern template class DiscardAI<BiddingAIv3>;

using DiscardAIv2 = DiscardAI<BiddingAIv2>;
using DiscardAIv3 = DiscardAI<BiddingAIv3>;

}  // namespace tessel::offline
