// How Tile counts points.

#include <algorithm>

#include "games/okey/rules/Tile.h"

namespace tessel::okey::Tile {
namespace {

constexpr int NoNumber = -1;
/// Where the 1 stands when it follows the 13.
constexpr int HighOne = 14;

/// The group's size when the tile is not in it.
int PositionOf(TileSpan group, int id) {
    return int(std::ranges::find(group, id) - group.begin());
}

// Counts from a plain tile to the okey's slot. In okey, red 5, red 6 the distance is 1, so the
// okey is 5 - 1 = 4.
int NumberInRun(TileSpan run, int okeyId, int plainTile, bool is101Okey) {
    const int plainNumber = GetTileNumber(plainTile, okeyId);
    const int distance = PositionOf(run, plainTile) - PositionOf(run, okeyId);
    // Here the 1 closes the run and counts as 14: in okey, okey, 1 the okeys are 14 - 2 = 12 and
    // 14 - 1 = 13.
    if (!is101Okey && plainTile == run.back() && plainNumber == 1) return HighOne - distance;
    // In a classic 12, 13, okey the distance is -2, and 12 + 2 = 14 is the 1 after the 13.
    return plainNumber - distance == HighOne ? 1 : plainNumber - distance;
}

int PointsOf(TileSpan group, int okeyId) {
    int points = 0;
    for (const int id : group) {
        // Passes the tile that lies there, not `okeyId`, which may be the other copy. This way
        // each of two okeys gets the number of its own slot.
        points += IsOkey(id, okeyId) ? FindFakePointOfOkey(group, id, true) : GetTileNumber(id, okeyId);
    }
    return points;
}

}  // namespace

int FindFakePointOfOkey(TileSpan group, int okeyId, bool is101Okey) {
    if (PositionOf(group, okeyId) == int(group.size())) return NoNumber;

    const int plainTile = GetFirstNonOkeyTileFromHead(group, okeyId);
    // With one plain tile a group can be both set and run. Testing for a set first makes okey,
    // okey, red 5 worth 15, not the 3 + 4 + 5 = 12 of a run.
    if (isSetGroup(group, okeyId)) return GetTileNumber(plainTile, okeyId);
    if (isRunGroup(group, okeyId, is101Okey, true)) return NumberInRun(group, okeyId, plainTile, is101Okey);
    // In a pair of two okeys there is no plain tile, so the okey counts with its own number.
    if (IsPairSet(group, okeyId)) return GetTileNumber(plainTile == None ? okeyId : plainTile, okeyId);
    return NoNumber;
}

int FindOkeyPoint(TileSpan group, int okeyId) {
    const int neighbour = FindOkeyNeraestNotOkeyTileId(group, okeyId);
    // Ids of one colour follow each other by number, so steps in the group are steps in id: two
    // slots right of the red 5, id 4, is id 6, the red 7.
    return neighbour == None ? None : neighbour + FindOkeyNearaestNotOkeyNumberDistance(group, neighbour, okeyId);
}

int FindOkeyNeraestNotOkeyTileId(TileSpan group, int okeyId) {
    const int size = int(group.size());
    const int position = PositionOf(group, okeyId);
    if (position == size) return None;
    // Looks outward one step at a time, left before right, so the left neighbour wins a tie.
    for (int gap = 1; gap < size; ++gap) {
        for (const int other : {position - gap, position + gap}) {
            if (other >= 0 && other < size && !IsOkey(group[other], okeyId)) return group[other];
        }
    }
    return None;
}

int FindOkeyNearaestNotOkeyNumberDistance(TileSpan group, int nearestNotOkeyTile, int okeyId) {
    // Positive when the okey lies to the right of its neighbour, the reverse of the sign in
    // NumberInRun.
    return PositionOf(group, okeyId) - PositionOf(group, nearestNotOkeyTile);
}

int Calculate101OkeyPoints(const TileGroups& groups, int okeyId) {
    int points = 0;
    for (const Tiles& group : groups) points += PointsOf(group, okeyId);
    return points;
}

int CalculateAmountOfTilesInGroups(const TileGroups& groups) {
    int count = 0;
    for (const Tiles& group : groups) count += int(group.size());
    return count;
}

int CalculatePoint(bool is101Okey, const TileGroups& groups, int okeyId) {
    // Okey 101 adds up the numbers on the tiles; the classic game counts the tiles.
    return is101Okey ? Calculate101OkeyPoints(groups, okeyId) : CalculateAmountOfTilesInGroups(groups);
}

int CalculatePoint(bool is101Okey, const std::optional<TileGroups>& groups, int okeyId) {
    return groups ? CalculatePoint(is101Okey, *groups, okeyId) : -1;
}

HandScore GetHandScore(const TileGroups& groups, int okeyId) {
    HandScore score;
    for (const Tiles& group : groups) {
        // Adds one for a pair whatever its numbers, while runs and sets add their points. Groups
        // are judged by the 101 rules, in their list order.
        if (IsPairSet(group, okeyId)) {
            ++score.myPairScore;
        } else if (IsRunSetGroup(group, okeyId, true, true)) {
            score.myGroupScore += PointsOf(group, okeyId);
        } else {
            score.unorderedTileCount += int(group.size());
        }
    }
    return score;
}

}  // namespace tessel::okey::Tile
