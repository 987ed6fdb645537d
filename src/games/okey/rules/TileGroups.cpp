// The tests of Tile for pairs, sets and runs.

#include <algorithm>

#include "games/okey/rules/Tile.h"

namespace tessel::okey::Tile {
namespace {

constexpr int HighestValue = Card::NumberCount - 1;

/// Every tile stands in its own place, and a run never wraps past the 13.
bool isSerialOkey101(TileSpan group, int okeyId) {
    const auto first = std::ranges::find_if_not(group, [okeyId](int id) { return IsOkey(id, okeyId); });
    // Okeys alone make no run, as nothing fixes their colour or numbers.
    if (first == group.end()) return false;

    const int color = GetTileColor(*first, okeyId);
    // Counts back from the first plain tile to the value due in the front slot. For okey, okey,
    // red 5 that is 4 - 2 = 2, so the run starts at 3. For okey, red 1 it is -1, and no tile
    // stands below the 1.
    int expected = Card::getValueOfCard(*first, okeyId) - int(first - group.begin());
    if (expected < 0) return false;
    for (const int id : group) {
        // Checked before the okey test, so that an okey cannot stand beyond the 13 either.
        if (expected > HighestValue) return false;
        const bool fits = GetTileColor(id, okeyId) == color && Card::getValueOfCard(id, okeyId) == expected;
        if (!fits && !IsOkey(id, okeyId)) return false;
        ++expected;
    }
    return true;
}

/// Walks from the first value in one direction, spending okeys on the gaps.
bool CanWalk(const std::vector<int>& values, int direction, int okeysLeft) {
    const int count = int(values.size());
    int expected = values.front();
    for (int matched = 0, position = 0; matched < count;) {
        if (values[position] == expected) {
            ++matched;
            // A walk down starts at the front and goes on from the back. A walk up needs no such
            // turn, since the loop ends once all values are matched.
            position = position + direction < 0 ? count - 1 : position + direction;
        } else if (--okeysLeft < 0) {
            return false;
        }
        expected += direction;
        if (expected < 0) expected = HighestValue;
        // A 1 may follow the 13, but only as the run's last tile.
        if (expected > HighestValue && matched == count - 1) expected = 0;
    }
    return true;
}

bool isSerialOkeyClassic(TileSpan group, int okeyId, bool isSorted) {
    // The longest run is 1 to 13 with another 1 after it, 14 tiles.
    if (int(group.size()) > Card::NumberCount + 1) return false;

    const int color = GetTileColor(GetFirstNonOkeyTileFromHead(group, okeyId), okeyId);
    std::vector<int> values;
    values.reserve(group.size());
    for (const int id : group) {
        if (IsOkey(id, okeyId)) continue;
        if (GetTileColor(id, okeyId) != color) return false;
        values.push_back(Card::getValueOfCard(id, okeyId));
    }
    if (values.empty()) return false;
    if (!isSorted) std::ranges::sort(values);

    const int okeys = int(group.size() - values.size());
    // Sorting puts a 1 in front even where it follows the 13. For 12-13-1 the values become 0, 11,
    // 12: the walk up fails at 1, but the walk down meets 0, 12, 11.
    return (values.front() == 0 && CanWalk(values, -1, okeys)) || CanWalk(values, 1, okeys);
}

/// Calls `visit` with every way to extend `chosen` to `size` tiles from `rest`, in the order of their positions.
template <class Visit>
void ForEachCombination(TileSpan rest, size_t size, Tiles& chosen, const Visit& visit) {
    if (chosen.size() == size) return visit(chosen);
    // Stops where too few tiles remain to reach `size`: with one of three chosen and three left,
    // only the first two can come next.
    for (size_t index = 0; index + size - chosen.size() <= rest.size(); ++index) {
        chosen.push_back(rest[index]);
        ForEachCombination(rest.subspan(index + 1), size, chosen, visit);
        // All branches share one list, so each takes its tile off again. `visit` has to copy what
        // it wants to keep.
        chosen.pop_back();
    }
}

}  // namespace

bool IsPairSet(TileSpan group, int okeyId) {
    return group.size() == 2 && IsSameGroup(group[0], group[1], okeyId) && IsSameValue(group[0], group[1], okeyId);
}

bool isSetGroup(TileSpan group, int okeyId) {
    if (group.size() != 3 && group.size() != 4) return false;
    for (const int a : group) {
        for (const int b : group) {
            // Equal ids mean the tile met itself. The two copies of a red 5, 4 and 57, are not
            // skipped, and their shared colour rules the set out.
            if (a == b || IsOkey(a, okeyId) || IsOkey(b, okeyId)) continue;
            if (IsSameGroup(a, b, okeyId) || !IsSameValue(a, b, okeyId)) return false;
        }
    }
    return true;
}

bool isRunGroup(TileSpan group, int okeyId, bool is101Okey, bool isSorted) {
    if (group.size() < 3) return false;
    return is101Okey ? isSerialOkey101(group, okeyId) : isSerialOkeyClassic(group, okeyId, isSorted);
}

bool IsRunSetGroup(TileSpan group, int okeyId, bool is101Okey, bool isSorted) {
    return isRunGroup(group, okeyId, is101Okey, isSorted) || isSetGroup(group, okeyId);
}

bool ATileHasDifferentColorFromSetGroup(TileSpan group, int tileId, int okeyId) {
    // An okey offered to a set of four falls through to the colour test and fails there, since
    // IsSameGroup matches an okey with any colour. A plain tile is judged by colour alone, not by
    // its number or the set's size.
    if (IsOkey(tileId, okeyId) && group.size() <= 3) return true;
    return std::ranges::none_of(group, [&](int id) { return !IsOkey(id, okeyId) && IsSameGroup(id, tileId, okeyId); });
}

TileGroups FindAllValidGroups(const TileGroups& groups) {
    TileGroups windows;
    for (const Tiles& group : groups) {
        // Five tiles give three windows, at 1-3, 2-4 and 3-5; fewer than three give none.
        for (size_t end = 3; end <= group.size(); ++end) {
            windows.emplace_back(group.begin() + end - 3, group.begin() + end);
        }
    }
    return windows;
}

TileGroups FindAllValidCombinations(const TileGroups& groups, int maxValidGroupCount, int okeyId, bool is101Okey) {
    TileGroups valid;
    const auto keepIfValid = [&](const Tiles& tiles) {
        if (IsRunSetGroup(tiles, okeyId, is101Okey, true)) valid.push_back(tiles);
    };
    Tiles chosen;
    for (const Tiles& group : groups) {
        // The work roughly doubles with each tile in a group: 14 tiles make 16,278 combinations to
        // test.
        for (size_t size = 3; size <= group.size(); ++size) ForEachCombination(group, size, chosen, keepIfValid);
    }
    const int surplus = int(valid.size()) - std::max(maxValidGroupCount, 0);
    // Drops from the front: with 10 found and a limit of 4, the first 6 go. Over several groups
    // that takes the earlier groups' finds first, whatever their size. A negative limit counts as
    // 0 and keeps nothing.
    if (surplus > 0) valid.erase(valid.begin(), valid.begin() + surplus);
    return valid;
}

}  // namespace tessel::okey::Tile
