/*
 * Arranges a hand by searching combinations of groups within a time limit, or, through SortPair,
 * by matching pairs in one pass. TreeSort makes windows from the tiles that are not okeys and lets
 * each be the root of a DecisionTree. Each path from the tree is completed in a fixed order: its
 * runs take loose tiles, the okeys are placed, and then the sets are extended. The path with the
 * most points is kept, and its runs are joined at the end. Both sorts put the leftovers in the
 * last list.
 */
#include "games/okey/rules/tree_sorting/OkeyTileSorting.h"

#include <algorithm>

#include "games/okey/rules/tree_sorting/DecisionTree.h"
#include "platform/system/Clock.h"

namespace tessel::okey::OkeyTileSorting {
namespace {

// The clock is read after each completed path, so one path is scored even when time is short, and
// the building of a tree is not interrupted.
constexpr double BudgetSeconds = 0.04;

/// The work of one SortTileGroup.
class TreeSort {
public:
    // The hand is kept as a view, so the caller's tiles must stay alive until Sort returns.
    TreeSort(TileSpan hand, int okeyId, bool is101Okey)
        : hand(hand),
          okeyId(okeyId),
          is101Okey(is101Okey),
          okeys(Tile::GetOkeyTilesFromMyHand(hand, okeyId)),
          realTiles(Tile::RemoveOkeyTilesFromHand(hand, okeyId)) {}

    TileGroups Sort() {
        SearchTree(FindWindows());
        // With no window, or no path that earned a point, groups can still come from okeys put
        // next to loose tiles.
        TileGroups groups = best.empty() ? ChooseOkeyGroups({}, realTiles) : WithRunsJoinedAndFirst(best);
        // This is measured against the whole hand, so okeys that found no place are in it. The
        // list is added even when it is empty.
        groups.push_back(Tile::GetRemainingTiles(groups, hand));
        return groups;
    }

private:
    TileGroups FindWindows() const {
        TileGroups longest = CreateLongestRunGroup(realTiles, okeyId, is101Okey);
        for (Tiles& set : CreateLongestSetGroups(realTiles, okeyId)) longest.push_back(std::move(set));
        return Tile::FindAllValidGroups(longest);
    }

    void SearchTree(const TileGroups& windows) {
        const double start = Clock::RealSeconds();
        // One tree serves all the roots, because it remembers which groups earlier roots had under
        // them.
        DecisionTree tree;
        for (const Tiles& root : windows) {
            for (TileGroups& path : DecisionTree::TraverseTree(tree.CreateTree(root, windows).Root())) {
                KeepIfBest(Complete(std::move(path)));
                if (Clock::RealSeconds() - start > BudgetSeconds) return;
            }
        }
    }

    bool IsRun(TileSpan group) const { return Tile::isRunGroup(group, okeyId, false, true); }

    /// Grows the windows of one path with the other tiles and the okeys.
    TileGroups Complete(TileGroups groups) const {
        Tiles leftovers = Tile::GetRemainingTiles(groups, realTiles);
        for (Tiles& group : groups) {
            if (!IsRun(group)) continue;
            group = ExtensionGroup(group, leftovers, {}, okeyId, is101Okey);
            // Each run takes its tiles out before the next one grows; otherwise two runs could
            // claim the same tile.
            leftovers = Tile::GetRemainingTiles({group}, leftovers);
        }
        PlaceOkeyGroups(groups, ChooseOkeyGroups(groups, leftovers));

        // Now counted from the whole hand, so that an okey left unplaced is offered to the sets
        // too.
        leftovers = Tile::GetRemainingTiles(groups, hand);
        ExtensionSetGroup(groups, leftovers, okeyId);
        return groups;
    }

    TileGroups ChooseOkeyGroups(const TileGroups& groups, TileSpan leftovers) const {
        if (okeys.empty()) return {};

        std::vector<OkeyTileGroup> withOneOkey;
        OkeyTileGroup withBothOkeys;
        // A seed is either one loose tile or a run of the path. For a loose tile nothing has been
        // scored yet, so the seed counts as well: 5 grown to okey-5-6 earns 3 in the classic game.
        // For a run only the added tiles count.
        const auto consider = [&](const Tiles& seed, const Tiles& alreadyScored) {
            const auto grow = [&](TileSpan okeyIds) {
                const Tiles grown = ExtensionGroup(seed, leftovers, okeyIds, okeyId, is101Okey);
                return OkeyTileGroup{grown,
                                     grown.size() < 3 ? 0 : FindEarnedPoint(alreadyScored, grown, okeyId, is101Okey)};
            };
            // Every one-okey candidate uses the first okey, even when there are two.
            // ChooseForTwoOkeys relies on this when it compares candidates and when it hands out
            // the second okey.
            const OkeyTileGroup one = grow(TileSpan(okeys).first(1));
            if (one.okeyEarningPoint >= 1) withOneOkey.push_back(one);
            const OkeyTileGroup both = okeys.size() == 2 ? grow(okeys) : OkeyTileGroup();
            if (both.okeyEarningPoint > withBothOkeys.okeyEarningPoint) withBothOkeys = both;
        };
        for (const int tile : leftovers) consider({tile}, {});
        for (const Tiles& group : groups) {
            if (IsRun(group)) consider(group, group);
        }

        if (okeys.size() == 2) return ChooseForTwoOkeys(withOneOkey, withBothOkeys);
        if (withOneOkey.empty()) return {};
        return {std::ranges::max(withOneOkey, {}, &OkeyTileGroup::okeyEarningPoint).okeyGroup};
    }

    TileGroups ChooseForTwoOkeys(const std::vector<OkeyTileGroup>& withOneOkey, const OkeyTileGroup& withBoth) const {
        std::vector<OkeyTileGroup> pair = GetMergeableHighestGroups(GetMergeableOkeyGroups(withOneOkey, okeys[0]));
        // A tie goes to two groups with one okey each: 3 and 1 points beat a single group that
        // earns 4 with both.
        if (!pair.empty() && pair[0].okeyEarningPoint + pair[1].okeyEarningPoint >= withBoth.okeyEarningPoint) {
            // Both groups were grown with the first okey, so one of them must change to the
            // second, or the same tile would lie in two groups.
            std::ranges::replace(pair[1].okeyGroup, okeys[0], okeys[1]);
            return {pair[0].okeyGroup, pair[1].okeyGroup};
        }
        if (withBoth.okeyGroup.empty()) return {};
        return {withBoth.okeyGroup};
    }

    /// Each chosen group replaces the group that it grew from, or else joins the list.
    void PlaceOkeyGroups(TileGroups& groups, TileGroups chosen) const {
        for (Tiles& group : groups) {
            const auto grown = std::ranges::find_if(chosen, [&](const Tiles& candidate) {
                // A candidate grew from this group if it holds all of the group's tiles, okeys
                // aside.
                return Tile::RemoveOkeyTilesFromHand(Tile::GetRemainingTiles({candidate}, group), okeyId).empty();
            });
            if (grown == chosen.end()) continue;
            // Copied before the erase, which ends the iterator. Erasing keeps the candidate from
            // being placed a second time below.
            group = *grown;
            chosen.erase(grown);
        }
        groups.insert(groups.end(), chosen.begin(), chosen.end());
    }

    void KeepIfBest(TileGroups groups) {
        const int points = Tile::CalculatePoint(is101Okey, groups, okeyId);
        // A tie keeps the earlier path, and since the count starts at 0, a path without points
        // leaves `best` empty.
        if (points <= bestPoints) return;
        best = std::move(groups);
        bestPoints = points;
    }

    TileGroups WithRunsJoinedAndFirst(const TileGroups& groups) const {
        TileGroups runs;
        TileGroups sets;
        for (const Tiles& group : groups) (Tile::isSetGroup(group, okeyId) ? sets : runs).push_back(group);
        // Two windows of one path, such as 3-4-5 and 6-7-8 in one colour, grow separately and may
        // still stand as two runs. The sets are kept out because MergeGroups takes runs only.
        MergeGroups(runs, okeyId, is101Okey);
        runs.insert(runs.end(), sets.begin(), sets.end());
        return runs;
    }

    const TileSpan hand;
    const int okeyId;
    const bool is101Okey;
    const Tiles okeys;
    const Tiles realTiles;
    TileGroups best;
    int bestPoints = 0;
};

}  // namespace

TileGroups SortTileGroup(TileSpan handTile, int okeyId, bool is101Okey) {
    return TreeSort(handTile, okeyId, is101Okey).Sort();
}

MergeableGroups GetMergeableOkeyGroups(const std::vector<OkeyTileGroup>& groups, int okeyId) {
    MergeableGroups mergeable;
    for (auto earlier = groups.begin(); earlier + 1 < groups.end(); ++earlier) {
        std::vector<OkeyTileGroup> partners;
        for (auto later = earlier + 1; later != groups.end(); ++later) {
            // The shared okey is left out of the comparison, since every candidate holds it.
            // Looking only at later candidates lists each pair once.
            if (!Tile::isAnyIntersect(earlier->okeyGroup, later->okeyGroup, okeyId)) partners.push_back(*later);
        }
        mergeable.emplace_back(*earlier, std::move(partners));
    }
    return mergeable;
}

std::vector<OkeyTileGroup> GetMergeableHighestGroups(const MergeableGroups& mergeable) {
    std::vector<OkeyTileGroup> best;
    int bestPoints = 0;
    for (const auto& [earlier, partners] : mergeable) {
        // GetMergeableOkeyGroups also lists candidates that have no partner.
        if (partners.empty()) continue;
        // The earlier one wins a tie.
        const OkeyTileGroup& later = *std::ranges::max_element(partners, {}, &OkeyTileGroup::okeyEarningPoint);
        const int points = earlier.okeyEarningPoint + later.okeyEarningPoint;
        if (points <= bestPoints) continue;
        best = {later, earlier};
        bestPoints = points;
    }
    return best;
}

TileGroups SortPair(TileSpan handTile, int okeyId) {
    const Tiles realTiles = Tile::RemoveOkeyTilesFromHand(handTile, okeyId);
    TileGroups pairs;
    for (auto tile = realTiles.begin(); tile != realTiles.end(); ++tile) {
        // Searching only forward finds each pair once, from its first tile. Paired tiles stay in
        // the list, so this counts on a tile having no more than one match.
        const auto partner = std::find_if(tile + 1, realTiles.end(), [&](int other) {
            return Tile::IsPairSet(Tiles{*tile, other}, okeyId);
        });
        if (partner != realTiles.end()) pairs.push_back({*tile, *partner});
    }

    Tiles leftovers = Tile::GetRemainingTiles(pairs, realTiles);
    Tiles okeys = Tile::GetOkeyTilesFromMyHand(handTile, okeyId);
    while (!okeys.empty() && !leftovers.empty()) {
        const int single = Tile::GetBiggestNumberFromHand(leftovers, okeyId);
        pairs.push_back({single, okeys.front()});
        // Both the tile and the okey leave their lists, so each is used once and the loop ends
        // when either list runs out.
        std::erase(leftovers, single);
        okeys.erase(okeys.begin());
    }
    // Both okeys remain only if there was no single tile to pair them with, so they pair with each
    // other. With one single tile and two okeys, one okey is paired and the other joins the
    // leftovers.
    if (okeys.size() == 2) {
        pairs.push_back(okeys);
    } else {
        leftovers.insert(leftovers.end(), okeys.begin(), okeys.end());
    }
    pairs.push_back(std::move(leftovers));
    return pairs;
}

}  // namespace tessel::okey::OkeyTileSorting
