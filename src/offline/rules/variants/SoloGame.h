#pragma once

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {

/// Solo Batak: spades are always trump, and every seat bids once, for itself.
class SoloGame : public BatakBase {
public:
    explicit SoloGame(Setup setup);

protected:
    int assignRoundPoints(int currentPoint, int bid) override;
    std::vector<int> getAvailableBids() const override;
    int findNextPlayerForBid(int currentPlayer, int bid) override;
};

}  // namespace tessel::offline
