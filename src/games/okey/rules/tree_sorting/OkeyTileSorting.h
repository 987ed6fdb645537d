#pragma once

#include "games/okey/rules/Tile.h"

/// A second rack arranger, which tries the combinations of three-tile windows in a decision tree. No table uses it.
namespace tessel::okey::OkeyTileSorting {

/// Where okeys may be placed when a group is grown.
enum class ExtensionType { Right = 0, Left = 1, RightAndLeft = 2 };

/// A possible use of one okey or both.
struct OkeyTileGroup {
    Tiles okeyGroup;
    int okeyEarningPoint = 0;
};

/// Runs, then sets, then one list of leftovers: the best that 40 ms can find.
TileGroups SortTileGroup(TileSpan handTile, int okeyId, bool is101Okey);
/// Pairs, then one list of leftovers.
TileGroups SortPair(TileSpan handTile, int okeyId);

TileGroups CreateLongestRunGroup(TileSpan handTile, int okeyId, bool is101Okey);
TileGroups CreateLongestSetGroups(TileSpan handTile, int okeyId);
/// Whether a 13 and a 1 are neighbours in a run.
bool CheckAddOne(int to13, int to1, int okeyId, bool is101Okey);

/// The run grown from `groupSpace` and `okeyIds` in the way that gains most.
Tiles ExtensionGroup(const Tiles& group, TileSpan groupSpace, TileSpan okeyIds, int okeyId, bool is101Okey);
Tiles ExtensionGroup_(Tiles group, TileSpan groupSpace, TileSpan okeyIds, int okeyId, bool is101Okey,
                      ExtensionType extensionType);
int FindEarnedPoint(const Tiles& beforeGroup, TileSpan afterGroup, int okeyId, bool is101Okey);
/// Moves at most one leftover into each set.
void ExtensionSetGroup(TileGroups& groups, Tiles& unorderedGroups, int okeyId);
/// Joins runs that continue each other. Every group must be a run.
void MergeGroups(TileGroups& groups, int okeyId, bool is101Okey);

/// Each candidate but the last, with the later candidates that share no tile with it but the okey.
using MergeableGroups = std::vector<std::pair<OkeyTileGroup, std::vector<OkeyTileGroup>>>;
MergeableGroups GetMergeableOkeyGroups(const std::vector<OkeyTileGroup>& groups, int okeyId);
/// The compatible two that earn most together, the later one first; empty when no candidate has a partner.
std::vector<OkeyTileGroup> GetMergeableHighestGroups(const MergeableGroups& mergeable);

}  // namespace tessel::okey::OkeyTileSorting
