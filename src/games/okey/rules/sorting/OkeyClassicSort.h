/*
 * Plugs the classic rules into the shared sorter, where a 1 may close a run after the 13.
 */
#pragma once

#include "games/okey/rules/sorting/BaseOfSorting.h"

namespace tessel::okey {

/// Wants the fewest leftovers, then runs rather than sets.
class OkeyClassicSort : public BaseOfSorting {
public:
    int evaluateHandWithPoints(const TileGroups& groups, int okeyId) const {
        return getHandPoints(groups, okeyId, false);
    }

    // Gives the search 7 - 3 = 4 rounds, one more than the 101 sorter.
    int getTotalDepth() const override { return 7; }
    bool isNormalOkey() const override { return true; }
    int getGroupPoints(TileSpan group, int okeyCardId, bool isGoingPair) const override;

protected:
    bool outranks(Rating challenger, Rating incumbent) const override;
};

}  // namespace tessel::okey
