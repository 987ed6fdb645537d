#pragma once

#include "games/okey/rules/Tile.h"

/// The rack sorter's own group tests. Note that the run test asks for the classic rule where Tile's asks for the 101.
namespace tessel::okey::TileUtils {

using Tile::IsFakeOkey;

/// A run in list order. Two okeys with one tile count as a set, not as a run.
bool isSerial(TileSpan cards, int realOkey, bool isClassicOkey);
/// A classic run in any order.
inline bool isSerialOkeyClassic(TileSpan cards, int realOkey) {
    return Tile::isRunGroup(cards, realOkey, false, false);
}
/// A set.
bool isMan(TileSpan cards, int okey, int minCardSize = 3);
inline bool isPairSet(TileSpan cardIds, int specialId) {
    return Tile::IsPairSet(cardIds, specialId);
}
bool isCardGroupTwin(TileSpan cardGroup, int realOkey);

/// The face that follows this tile's in a run, or -1.
int getNextCardIdForRun(int cardId, int okeyCardId, bool isNormalOkey);
/// The same tile of the other pack.
constexpr int getEquivalentCardId(int cardId) {
    return cardId < Card::PackSize ? cardId + Card::PackSize : cardId - Card::PackSize;
}
/// The number that the tile `okeyId` stands for in the group, or -1.
int findFakePointOfOkey(TileSpan group, int okeyId, bool is101Okey);
/// Joins runs of one colour that continue each other.
void mergeGroups(TileGroups& groups, int okeyId, bool is101Okey);

}  // namespace tessel::okey::TileUtils
