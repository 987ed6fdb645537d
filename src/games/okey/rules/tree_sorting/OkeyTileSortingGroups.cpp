// How OkeyTileSorting finds and grows groups.

#include <algorithm>

#include "games/okey/rules/JoinRuns.h"
#include "games/okey/rules/tree_sorting/OkeyTileSorting.h"

namespace tessel::okey::OkeyTileSorting {
namespace {

/// Lets each tile in turn seed a group with `grow(tiles, position)`, and takes out the groups of three or more.
template <class Grow>
TileGroups CollectGroups(TileSpan handTile, Grow grow) {
    Tiles tiles(handTile.begin(), handTile.end());
    TileGroups groups;
    for (int position = 0; position < int(tiles.size()); ++position) {
        const Tiles group = grow(tiles, position);
        // The tiles of a group that is too short stay available to later seeds.
        if (group.size() < 3) continue;
        groups.push_back(group);
        tiles = Tile::GetRemainingTiles({group}, tiles);
        // Up to group.size() tiles before the next unseen one are gone, so the position steps back
        // as far. From position 4 a group of three gives 1, and the loop goes on at 2; from
        // position 1 it gives -1, and the loop starts over at 0.
        position = std::max(position - int(group.size()), -1);
    }
    return groups;
}

/// Adds the first tile that fits at either end. False when the run has stopped growing.
bool GrowRunByOne(Tiles& run, TileSpan tiles, int okeyId, bool is101Okey) {
    const auto areNeighbours = [&](int lower, int upper) {
        return Tile::IsSameGroup(lower, upper, okeyId) &&
               (Tile::isSuccesiveNumbersAsc(upper, lower, okeyId, 1) || CheckAddOne(lower, upper, okeyId, is101Okey));
    };
    for (const int tile : tiles) {
        if (std::ranges::count(run, tile) > 0) continue;
        if (areNeighbours(tile, run.front())) {
            // In a classic game a 13 counts as a neighbour of a 1, but here it would stand before
            // a leading 1 and make 13-1-2, so growing stops.
            if (Tile::GetTileNumber(run.front(), okeyId) == 1) return false;
            run.insert(run.begin(), tile);
            return true;
        }
        if (areNeighbours(run.back(), tile)) {
            // A classic run ends at the 1 after 13. A lone 1 is stopped here as well: with 1, 2
            // and 3 in hand, the seed 1 stays alone, and the seed 2 then takes the 1 in front and
            // the 3 behind.
            if (!is101Okey && Tile::GetTileNumber(run.back(), okeyId) == 1) return false;
            run.push_back(tile);
            return true;
        }
    }
    return false;
}

/// A run that is being lengthened, with the numbers that its two ends want next.
struct GrowingRun {
    // In 101 nothing follows a 13, so a wanted 1 closes the end. In a classic game the 1 may still
    // follow, and a wanted 2 closes it.
    bool CanAppend() const { return numberAfter != (is101Okey ? 1 : 2); }
    /// An okey is never spent on a 1 at the front.
    bool CanPrependOkey() const { return numberBefore >= 2; }

    void Append(int tile) {
        tiles.push_back(tile);
        // Wraps round: after a 12 comes 13, and after a 13 comes 1.
        numberAfter = numberAfter % Card::NumberCount + 1;
    }
    void Prepend(int tile) {
        tiles.insert(tiles.begin(), tile);
        // Reaches 0 once a 1 is in front, and then CanPrependOkey refuses as well.
        --numberBefore;
    }

    Tiles tiles;
    int numberBefore;
    int numberAfter;
    bool is101Okey;
};

}  // namespace

bool CheckAddOne(int to13, int to1, int okeyId, bool is101Okey) {
    return !is101Okey && Tile::GetTileNumber(to13, okeyId) == Card::NumberCount &&
           Tile::GetTileNumber(to1, okeyId) == 1;
}

TileGroups CreateLongestRunGroup(TileSpan handTile, int okeyId, bool is101Okey) {
    return CollectGroups(handTile, [&](TileSpan tiles, int seed) {
        Tiles run{tiles[seed]};
        while (GrowRunByOne(run, tiles, okeyId, is101Okey)) continue;
        return run;
    });
}

TileGroups CreateLongestSetGroups(TileSpan handTile, int okeyId) {
    return CollectGroups(handTile, [&](TileSpan tiles, int seed) {
        Tiles set{tiles[seed]};
        for (const int tile : tiles.subspan(seed + 1)) {
            // The second copy of a tile has a colour that the set already holds, so it is passed
            // over and stays free for another group.
            const bool isNewColor =
                std::ranges::none_of(set, [&](int id) { return Tile::IsSameGroup(id, tile, okeyId); });
            // The size is tested before the tile goes in, so a set ends at four tiles.
            if (isNewColor && Tile::IsSameValue(set.front(), tile, okeyId) && set.size() <= 3) set.push_back(tile);
        }
        return set;
    });
}

Tiles ExtensionGroup(const Tiles& group, TileSpan groupSpace, TileSpan okeyIds, int okeyId, bool is101Okey) {
    Tiles best = group;
    // Only a gain above 0 replaces the group, so a group that cannot grow comes back unchanged. On
    // a tie the earlier way wins, the right side first.
    int bestGain = 0;
    for (const ExtensionType type : {ExtensionType::Right, ExtensionType::Left, ExtensionType::RightAndLeft}) {
        // One okey on each side takes two okeys; with fewer, the first two ways are enough.
        if (type == ExtensionType::RightAndLeft && okeyIds.size() != 2) continue;
        Tiles grown = ExtensionGroup_(group, groupSpace, okeyIds, okeyId, is101Okey, type);
        if (const int gain = FindEarnedPoint(group, grown, okeyId, is101Okey); gain > bestGain) {
            best = std::move(grown);
            bestGain = gain;
        }
    }
    return best;
}

Tiles ExtensionGroup_(Tiles group, TileSpan groupSpace, TileSpan okeyIds, int okeyId, bool is101Okey,
                      ExtensionType extensionType) {
    // The group must not be empty, as at() throws then. Both ends are read before the group is
    // moved into the run, and they set its colour and numbers, so TreeSort passes groups without
    // okeys.
    const int firstTile = group.at(0);
    const int lastNumber = Tile::GetTileNumber(group.back(), okeyId);
    // 4-5-6 wants a 3 in front and a 7 behind; 11-12-13 wants a 10 and a 1.
    GrowingRun run{std::move(group), Tile::GetTileNumber(firstTile, okeyId) - 1, lastNumber % Card::NumberCount + 1,
                   is101Okey};

    // One step for each tile, and one more for each okey, so that okeys still unspent after the
    // last tile get their turn. Tiles are offered once, so their order matters.
    const size_t steps = groupSpace.size() + okeyIds.size();
    const bool isOneEachSide = extensionType == ExtensionType::RightAndLeft;
    bool isFrontOpen = extensionType != ExtensionType::Right;
    // The type limits okeys only; a real tile may join at either end in all three ways.
    bool isEndOpen = extensionType != ExtensionType::Left;
    for (size_t step = 0; step < steps; ++step) {
        const bool hasColor = step < groupSpace.size() && Tile::IsSameGroup(groupSpace[step], firstTile, okeyId);
        // -1 marks a tile of another colour or a step past the last tile. It matches neither end,
        // which leaves the step to an okey.
        const int number = hasColor ? Tile::GetTileNumber(groupSpace[step], okeyId) : -1;
        if (number == run.numberAfter) {
            if (run.CanAppend()) run.Append(groupSpace[step]);
        } else if (number == run.numberBefore) {
            run.Prepend(groupSpace[step]);
        } else if (!okeyIds.empty() && isFrontOpen && run.CanPrependOkey()) {
            // An okey is spent as soon as a step's tile fits neither end. Growing 4-5-6 to the
            // right with 11, then 8, and one okey, the 11 lets the okey in as 7, and the 8 follows
            // it.
            run.Prepend(okeyIds.front());
            okeyIds = okeyIds.subspan(1);
            // With one okey for each side, a side closes after its first okey: 5-6-7 becomes
            // okey-5-6-7-okey.
            isFrontOpen = !isOneEachSide;
        } else if (!okeyIds.empty() && isEndOpen && run.CanAppend()) {
            run.Append(okeyIds.front());
            okeyIds = okeyIds.subspan(1);
            isEndOpen = !isOneEachSide;
        }
    }
    return run.tiles;
}

int FindEarnedPoint(const Tiles& beforeGroup, TileSpan afterGroup, int okeyId, bool is101Okey) {
    const Tiles newTiles = Tile::GetRemainingTiles({beforeGroup}, afterGroup);
    // Every added tile is worth one point in a classic game. In 101 it is worth its number, so
    // adding a 7 to 4-5-6 earns 7 there and 1 here.
    if (!is101Okey) return int(newTiles.size());

    int points = 0;
    for (const int id : newTiles) {
        const bool isOkey = Tile::IsOkey(id, okeyId);
        // An okey is scored by its place in the grown group, so the whole group is passed and not
        // just the new tiles.
        points += isOkey ? Tile::FindFakePointOfOkey(afterGroup, id, false) : Tile::GetTileNumber(id, okeyId);
    }
    return points;
}

void ExtensionSetGroup(TileGroups& groups, Tiles& unorderedGroups, int okeyId) {
    for (Tiles& group : groups) {
        if (!Tile::isSetGroup(group, okeyId)) continue;
        // Each leftover is tried on a copy, so the set changes only when the longer one is valid.
        // A tile that is taken leaves the leftovers, and earlier sets choose first.
        const auto fitting = std::ranges::find_if(unorderedGroups, [&](int tile) {
            Tiles longer = group;
            longer.push_back(tile);
            return Tile::isSetGroup(longer, okeyId);
        });
        if (fitting == unorderedGroups.end()) continue;
        group.push_back(*fitting);
        unorderedGroups.erase(fitting);
    }
}

void MergeGroups(TileGroups& groups, int okeyId, bool is101Okey) {
    // No group is turned away here, which is why WithRunsJoinedAndFirst takes the sets out first.
    JoinRuns(
        groups, okeyId, [](TileSpan) { return true; },
        [is101Okey](TileSpan group, int okey) { return Tile::FindFakePointOfOkey(group, okey, is101Okey); });
}

}  // namespace tessel::okey::OkeyTileSorting
