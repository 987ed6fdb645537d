/*
 * Scores a group by the numbers its tiles stand for, or counts pairs, and compares points before
 * leftovers.
 */
#include "games/okey/rules/sorting/Okey101Sort.h"

#include "games/okey/rules/TileUtils.h"

namespace tessel::okey {

int Okey101Sort::getGroupPoints(TileSpan group, int okeyCardId, bool isGoingPair) const {
    if (isGoingPair) return TileUtils::isCardGroupTwin(group, okeyCardId) ? 1 : 0;
    if (!TileUtils::isMan(group, okeyCardId) && !TileUtils::isSerial(group, okeyCardId, false)) return 0;

    int points = 0;
    for (const int id : group) {
        const bool isOkey = Tile::IsOkey(id, okeyCardId);
        // An okey earns the number it stands for, so 5, okey, 7 scores 5 + 6 + 7 = 18.
        points += isOkey ? TileUtils::findFakePointOfOkey(group, id, true) : Tile::GetTileNumber(id, okeyCardId);
    }
    return points;
}

bool Okey101Sort::outranks(Rating challenger, Rating incumbent) const {
    if (challenger.points != incumbent.points) return challenger.points > incumbent.points;
    return challenger.leftovers < incumbent.leftovers;
}

}  // namespace tessel::okey
