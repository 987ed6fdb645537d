/*
 * Tells whether a list of tiles is a run, a set or a pair, and which number an okey stands for
 * inside it. The run test takes the tiles in the order given and uses the set test to turn down
 * lists that would count as both. The okey lookup tries set, run and pair in turn, and mergeGroups
 * hands it to JoinRuns together with the run test.
 */
#include "games/okey/rules/TileUtils.h"

#include <algorithm>

#include "games/okey/rules/JoinRuns.h"

namespace tessel::okey::TileUtils {
namespace {

constexpr int HighestNumber = Card::NumberCount;
/// Where the 1 stands when it follows the 13.
constexpr int HighOne = HighestNumber + 1;

}  // namespace

bool isSerial(TileSpan cards, int realOkey, bool isClassicOkey) {
    if (cards.size() < 3 || cards.size() > Card::NumberCount) return false;
    const auto first = std::ranges::find_if_not(cards, [realOkey](int id) { return Tile::IsOkey(id, realOkey); });
    if (first == cards.end()) return false;

    const int color = Tile::GetTileColor(*first, realOkey);
    // Counts back from the first plain tile to the head of the list: in okey, 5, 6 the 5 is at
    // index 1, so the run starts at 4.
    int place = Tile::GetTileNumber(*first, realOkey) - int(first - cards.begin());
    // An okey cannot stand below the 1. A classic 12, 13, 1 ends at place 14, which the loop reads
    // as the 1.
    if (place < 1 || place + int(cards.size()) - 1 > (isClassicOkey ? HighOne : HighestNumber)) return false;
    for (const int id : cards) {
        const int number = place == HighOne ? 1 : place;
        const bool fits = Tile::GetTileColor(id, realOkey) == color && Tile::GetTileNumber(id, realOkey) == number;
        if (!fits && !Tile::IsOkey(id, realOkey)) return false;
        ++place;
    }
    return !isMan(cards, realOkey);
}

bool isMan(TileSpan cards, int okey, int minCardSize) {
    if (int(cards.size()) < minCardSize || cards.size() > Card::ColorCount) return false;
    for (size_t index = 0; index < cards.size(); ++index) {
        const int tile = cards[index];
        // An okey starts no comparison, so a list of nothing but okeys passes if its size does.
        if (Tile::IsOkey(tile, okey)) continue;
        for (const int other : cards.subspan(index + 1)) {
            if (Tile::IsSameTile(tile, other) || !Tile::IsSameValue(tile, other, okey)) return false;
        }
    }
    return true;
}

bool isCardGroupTwin(TileSpan cardGroup, int realOkey) {
    return cardGroup.size() == 2 &&
           (Tile::IsSameTile(cardGroup[0], cardGroup[1]) || Tile::IsAnyOkey(realOkey, cardGroup));
}

int getNextCardIdForRun(int cardId, int okeyCardId, bool isNormalOkey) {
    const int face = Card::getRealCardId(cardId, okeyCardId);
    // Face 12 is the 13 of the first colour and face 13 the 1 of the next, so a plain step would
    // change colour; the classic wrap gives 12 + 1 - 13 = 0.
    if (Tile::GetTileNumber(cardId, okeyCardId) != HighestNumber) return face + 1;
    return isNormalOkey ? face + 1 - HighestNumber : Tile::None;
}

int findFakePointOfOkey(TileSpan group, int okeyId, bool is101Okey) {
    const auto okey = std::ranges::find(group, okeyId);
    if (okey == group.end()) return -1;

    const int plainTile = Tile::GetFirstNonOkeyTileFromHead(group, okeyId);
    const int plainNumber = plainTile == Tile::None ? 0 : Tile::GetTileNumber(plainTile, okeyId);
    if (isMan(group, okeyId)) return plainNumber;
    if (isSerial(group, okeyId, !is101Okey)) {
        // The distance is negative when the okey comes first: okey, 8, 9 gives 8 - 1 = 7. A
        // classic 12, 13, okey gives 14, read as 1.
        const int place = plainNumber + int(okey - std::ranges::find(group, plainTile));
        return place == HighOne ? 1 : place;
    }
    if (isPairSet(group, okeyId)) return plainTile == Tile::None ? Tile::GetTileNumber(okeyId, okeyId) : plainNumber;
    return -1;
}

void mergeGroups(TileGroups& groups, int okeyId, bool is101Okey) {
    JoinRuns(
        groups, okeyId, [=](TileSpan group) { return isSerial(group, okeyId, !is101Okey); },
        [=](TileSpan group, int okey) { return findFakePointOfOkey(group, okey, is101Okey); });
}

}  // namespace tessel::okey::TileUtils
