/*
 * Gives a group a flat score by its kind, which matters only between arrangements with equally
 * many leftovers.
 */
#include "games/okey/rules/sorting/OkeyClassicSort.h"

#include "games/okey/rules/TileUtils.h"

namespace tessel::okey {
namespace {

// With equal leftovers, two runs make 6 and beat a run and a set, which make 5.
constexpr int RunPoints = 3;
constexpr int SetPoints = 2;

}  // namespace

int OkeyClassicSort::getGroupPoints(TileSpan group, int okeyCardId, bool isGoingPair) const {
    return TileUtils::isMan(group, okeyCardId) ? SetPoints : RunPoints;
}

bool OkeyClassicSort::outranks(Rating challenger, Rating incumbent) const {
    if (challenger.leftovers != incumbent.leftovers) return challenger.leftovers < incumbent.leftovers;
    return challenger.points > incumbent.points;
}

}  // namespace tessel::okey
