#pragma once

#include <algorithm>

#include "offline/rules/bots/BiddingAIv3.h"

namespace tessel::offline {

/// Declares what its hand is worth with spades as trump, whatever the others have bid.
template <class CardPlay>
class SoloAI : public CardPlay {
public:
    SoloAI() : CardPlay(BotTuning{CardPlay::BiddingTuning.calculator}) {}

    /// A long suit can value the hand above the thirteen tricks there are.
    int selectBidToPlay(CardSpan hand) override { return std::min(getBidValue(hand), Card::SuitSize); }
    int getBidValue(CardSpan hand) override { return std::max(getMaxBidValue(hand), 1); }
    int getMaxBidValue(CardSpan hand) override { return int(this->getBid(hand, int(Suits::SPADES))); }
};

using SoloAIv2 = SoloAI<BiddingAIv2>;
using SoloAIv3 = SoloAI<BiddingAIv3>;

}  // namespace tessel::offline
