#pragma once

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {

/// Bidding Batak: the highest bidder names the trump, and everybody else must take at least one trick.
class BiddingGame : public BatakBase {
public:
    explicit BiddingGame(Setup setup);

protected:
    using BatakBase::BatakBase;

    int assignRoundPoints(int currentPoint, int bid) override;
};

}  // namespace tessel::offline
