/*
 * Plugs the 101 rules into the shared sorter, where a run stops at the 13, and scores ready-made
 * groups without a search.
 */
#pragma once

#include "games/okey/rules/sorting/BaseOfSorting.h"

namespace tessel::okey {

/// Wants the most points, then the fewest leftovers.
class Okey101Sort : public BaseOfSorting {
public:
    int calculateSerialHandPoint(const TileGroups& groups, int okeyId) const {
        return getHandPoints(groups, okeyId, false);
    }
    int calculatePairHandScore(const TileGroups& groups, int okeyId) const {
        return getHandPoints(groups, okeyId, true);
    }

    // Gives the search 6 - 3 = 3 rounds, each lengthening one group of an arrangement by a tile.
    int getTotalDepth() const override { return 6; }
    bool isNormalOkey() const override { return false; }
    int getGroupPoints(TileSpan group, int okeyCardId, bool isGoingPair) const override;

protected:
    bool outranks(Rating challenger, Rating incumbent) const override;
};

}  // namespace tessel::okey
