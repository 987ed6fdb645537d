/*
 * Answers questions about tile ids and hands for both variants. Okeys are recognised through
 * IsOkey, which matches either copy and matches nothing when the okey is None. Colours and numbers
 * are read from the face, so a fake okey counts as the tile that the okey is printed as. The hand
 * functions work on copies and leave the caller's tiles as they were.
 */
#include "games/okey/rules/Tile.h"

#include <algorithm>
#include <ranges>

#include "platform/system/Log.h"

namespace tessel::okey::Tile {
namespace {

auto IsOkeyOf(int okeyId) {
    return [okeyId](int id) { return IsOkey(id, okeyId); };
}

template <class Range>
int FirstPlainTile(Range&& tiles, int okeyId) {
    const auto found = std::ranges::find_if_not(tiles, IsOkeyOf(okeyId));
    return found == tiles.end() ? None : *found;
}

}  // namespace

int CheckedOkeyId(int okeyId) {
    if (okeyId == None || Card::CanBeOkey(okeyId)) return okeyId;
    // A fake okey, 52 or 105, ends here, as does an id outside 0 to 105 other than None.
    Log::Warning(QString("Tile %1 cannot be the okey; playing without one.").arg(okeyId));
    return None;
}

bool IsSameGroup(int id1, int id2, int okeyId) {
    return GetTileColor(id1, okeyId) == GetTileColor(id2, okeyId) || IsOkey(id1, okeyId) || IsOkey(id2, okeyId);
}

bool IsSameValue(int id1, int id2, int okeyId) {
    return GetTileNumber(id1, okeyId) == GetTileNumber(id2, okeyId) || IsOkey(id1, okeyId) || IsOkey(id2, okeyId);
}

bool isSuccesiveNumbersAsc(int biggerTile, int lowerTile, int okeyId, int difference) {
    return GetTileNumber(biggerTile, okeyId) - difference == GetTileNumber(lowerTile, okeyId);
}

bool IsAnyOkey(int okeyId, TileSpan ids) {
    return std::ranges::any_of(ids, IsOkeyOf(okeyId));
}

int GetOkeyTileAmount(TileSpan group, int okeyId) {
    return int(std::ranges::count_if(group, IsOkeyOf(okeyId)));
}

Tiles GetOkeyTilesFromMyHand(TileSpan hand, int okeyId) {
    // The log line does not stop the call: IsOkey matches nothing for a fake okey, so the result
    // is empty.
    if (IsFakeOkey(okeyId)) Log::Error("Indicator tile cannot be okey tile.");
    Tiles okeys;
    std::ranges::copy_if(hand, std::back_inserter(okeys), IsOkeyOf(okeyId));
    return okeys;
}

Tiles RemoveOkeyTilesFromHand(TileSpan hand, int okeyId) {
    Tiles plain(hand.begin(), hand.end());
    std::erase_if(plain, IsOkeyOf(okeyId));
    return plain;
}

Tiles GetRemainingTiles(const TileGroups& groupsToExtract, TileSpan allTiles) {
    Tiles remaining(allTiles.begin(), allTiles.end());
    for (const int id : groupsToExtract | std::views::join) {
        // Compares exact ids and removes one entry for each, so the same tile of the other pack
        // stays. An id that is not in the hand is ignored.
        if (const auto found = std::ranges::find(remaining, id); found != remaining.end()) remaining.erase(found);
    }
    return remaining;
}

int GetBiggestNumberFromHand(TileSpan hand, int okeyId) {
    const Tiles plain = RemoveOkeyTilesFromHand(hand, okeyId);
    // Gives a tile's id, not its number. The okeys go first because GetHighestTileId would count
    // one that lies in front.
    return plain.empty() ? 0 : GetHighestTileId(plain, okeyId);
}

bool isAnyIntersect(TileSpan list1, TileSpan list2, int except) {
    return std::ranges::any_of(list1, [&](int id) { return id != except && std::ranges::count(list2, id) > 0; });
}

int GetFirstNonOkeyTileFromHead(TileSpan group, int okeyId) {
    return FirstPlainTile(group, okeyId);
}

int GetFirstNonOkeyTileFromTail(TileSpan group, int okeyId) {
    return FirstPlainTile(group | std::views::reverse, okeyId);
}

int GetHighestTileId(TileSpan group, int okeyId) {
    if (group.empty()) return None;
    int highest = group.front();
    for (const int id : group) {
        if (!IsOkey(id, okeyId) && GetTileNumber(id, okeyId) > GetTileNumber(highest, okeyId)) highest = id;
    }
    return highest;
}

Tiles OrderBySuitAscending(TileSpan hand, int okeyId) {
    Tiles ordered(hand.begin(), hand.end());
    // The key is colour times 13 plus value, so one comparison sorts by both. A fake okey lands
    // where the okey's face belongs, and equal faces keep their order in the hand.
    std::ranges::stable_sort(ordered, {}, [okeyId](int id) { return Card::getRealCardId(id, okeyId); });
    return ordered;
}

int GetTileId(TileColor color, bool isFirstPack, int number) {
    // A blue 5 is 1 * 13 + 5 - 1 = 17 in the first pack and 17 + 53 = 70 in the second. The number
    // plays no part for a fake okey.
    const int face = color == TileColor::FAKE ? Card::FakeOkey : int(color) * Card::NumberCount + number - 1;
    return isFirstPack ? face : face + Card::PackSize;
}

Tiles GetTileIds(TileColor color, const std::vector<int>& numbers) {
    Tiles ids;
    for (auto number = numbers.begin(); number != numbers.end(); ++number) {
        // The search finds the number's first mention, which is this one only the first time: blue
        // 5, 5 gives 17 and 70.
        const bool isFirstMention = std::find(numbers.begin(), number, *number) == number;
        ids.push_back(GetTileId(color, isFirstMention, *number));
    }
    return ids;
}

Tiles GetOkeyIds(TileColor midTileColor, int midTileValue) {
    // The remainder turns a 13 into the 1 of its colour: orange with value 12 gives 26 + 0 = 26,
    // and 79 in the second pack.
    const int okey = int(midTileColor) * Card::NumberCount + (midTileValue + 1) % Card::NumberCount;
    return {okey, okey + Card::PackSize};
}

}  // namespace tessel::okey::Tile
