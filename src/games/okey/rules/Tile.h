#pragma once

#include <optional>

#include "games/okey/rules/Card.h"

namespace tessel::okey {

enum class TileColor { RED = 0, BLUE = 1, ORANGE = 2, BLACK = 3, FAKE = 4 };

/// What a rack is worth in Okey 101.
struct HandScore {
    int myGroupScore = 0;
    int myPairScore = 0;
    int unorderedTileCount = 0;

    bool operator==(const HandScore&) const = default;
};

/// The tile vocabulary of both Okey variants. Either copy of the okey may be passed as `okeyId` unless noted.
namespace Tile {

inline constexpr int None = -1;

/// The okey that a server named, or None (with a log line) when that id cannot be one.
int CheckedOkeyId(int okeyId);

constexpr int GetNormalizedId(int id) {
    return Card::getRealCardId(id);
}
constexpr bool IsSameTile(int id1, int id2) {
    return GetNormalizedId(id1) == GetNormalizedId(id2);
}
constexpr bool IsOkey(int id, int okeyId) {
    return Card::isOkeyCard(id, okeyId);
}
constexpr bool IsFakeOkey(int id) {
    return GetNormalizedId(id) == Card::FakeOkey;
}
constexpr int GetTileColor(int id, int okeyId) {
    return Card::getSuitIdOfCard(id, okeyId);
}
constexpr int GetTileNumber(int id, int okeyId) {
    return Card::getRealValueOfCard(id, okeyId);
}

/// Same colour, or either is an okey.
bool IsSameGroup(int id1, int id2, int okeyId);
/// Same number, or either is an okey.
bool IsSameValue(int id1, int id2, int okeyId);
/// Whether the first tile's number is `difference` above the second's; colours play no part.
bool isSuccesiveNumbersAsc(int biggerTile, int lowerTile, int okeyId, int difference);

// Groups

bool IsPairSet(TileSpan group, int okeyId);
bool isSetGroup(TileSpan group, int okeyId);
/// `isSorted` makes a classic run keep its list order, as a 101 run always must.
bool isRunGroup(TileSpan group, int okeyId, bool is101Okey, bool isSorted);
bool IsRunSetGroup(TileSpan group, int okeyId, bool is101Okey, bool isSorted);
/// Whether the tile could join the set without a colour clash.
bool ATileHasDifferentColorFromSetGroup(TileSpan group, int tileId, int okeyId);
/// Every window of three neighbours of every group, untested.
TileGroups FindAllValidGroups(const TileGroups& groups);
/// The last `maxValidGroupCount` runs and sets among the combinations of each group's tiles, smallest first.
TileGroups FindAllValidCombinations(const TileGroups& groups, int maxValidGroupCount, int okeyId, bool is101Okey);

// Points

/// The number that an okey stands for in its group, or -1. `okeyId` is the very tile that lies there.
int FindFakePointOfOkey(TileSpan group, int okeyId, bool is101Okey);
/// The id that the okey takes the place of in a run, judged by its nearest plain neighbour; None without one.
int FindOkeyPoint(TileSpan group, int okeyId);
int FindOkeyNeraestNotOkeyTileId(TileSpan group, int okeyId);
int FindOkeyNearaestNotOkeyNumberDistance(TileSpan group, int nearestNotOkeyTile, int okeyId);
int Calculate101OkeyPoints(const TileGroups& groups, int okeyId);
int CalculateAmountOfTilesInGroups(const TileGroups& groups);
int CalculatePoint(bool is101Okey, const TileGroups& groups, int okeyId);
/// -1 when there is no arrangement at all.
int CalculatePoint(bool is101Okey, const std::optional<TileGroups>& groups, int okeyId);
HandScore GetHandScore(const TileGroups& groups, int okeyId);

// Hands

bool IsAnyOkey(int okeyId, TileSpan ids);
int GetOkeyTileAmount(TileSpan group, int okeyId);
Tiles GetOkeyTilesFromMyHand(TileSpan hand, int okeyId);
Tiles RemoveOkeyTilesFromHand(TileSpan hand, int okeyId);
Tiles GetRemainingTiles(const TileGroups& groupsToExtract, TileSpan allTiles);
/// The first plain tile with the highest number; 0 when there is none.
int GetBiggestNumberFromHand(TileSpan hand, int okeyId);
bool isAnyIntersect(TileSpan list1, TileSpan list2, int except);
int GetFirstNonOkeyTileFromHead(TileSpan group, int okeyId);
int GetFirstNonOkeyTileFromTail(TileSpan group, int okeyId);
/// The first tile, unless a later plain tile has a higher number.
int GetHighestTileId(TileSpan group, int okeyId);
/// By colour, then number.
Tiles OrderBySuitAscending(TileSpan hand, int okeyId);

// Scripted hands

int GetTileId(TileColor color, bool isFirstPack, int number);
/// A number's second mention takes the tile of the second pack.
Tiles GetTileIds(TileColor color, const std::vector<int>& numbers);
/// Both okeys of an indicator, given the indicator's number minus one.
Tiles GetOkeyIds(TileColor midTileColor, int midTileValue);

}  // namespace Tile
}  // namespace tessel::okey
