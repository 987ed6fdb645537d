#pragma once

#include <algorithm>
#include <vector>

#include "games/okey/rules/Card.h"
#include "platform/system/Log.h"

// The operations of Tile on tile objects. They are templates so that the rules need no scene.
namespace tessel::okey::Tile {

/// The tile objects of `ids`, in that order. An id without one is logged and skipped.
template <class Actors>
Actors CardActorsById(TileSpan ids, const Actors& cardActors) {
    Actors found;
    for (const int id : ids) {
        const auto actor =
            std::ranges::find_if(cardActors, [id](const auto& each) { return each && each->Id() == id; });
        if (actor != cardActors.end()) {
            found.push_back(*actor);
        } else {
            Log::Error("Sorted card id not in card actor list!");
        }
    }
    return found;
}

/// Lays groups into a rack, each in the first row with room and followed by a gap, through `put(tile, row, column)`.
/// A last group longer than a row is split in `groups`; a group that fits nowhere is not placed.
template <class Groups, class Put>
void PlaceGroups(int rowCount, int columnCount, Groups& groups, Put put) {
    if (!groups.empty() && int(groups.back().size()) > columnCount) {
        typename Groups::value_type rest(groups.back().begin() + columnCount, groups.back().end());
        groups.back().resize(columnCount);
        groups.push_back(std::move(rest));
    }

    std::vector<int> nextColumns(rowCount, 0);
    for (const auto& group : groups) {
        const auto next =
            std::ranges::find_if(nextColumns, [&](int used) { return columnCount - used >= int(group.size()); });
        if (next == nextColumns.end()) continue;

        const int row = int(next - nextColumns.begin());
        for (const auto& tile : group) put(tile, row, (*next)++);
        const bool isRackNearlyFull = row == rowCount - 1 && columnCount - *next < 3;
        if (!isRackNearlyFull) ++*next;
    }
}

}  // namespace tessel::okey::Tile
