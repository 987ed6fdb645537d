/*
 * Joins groups that are runs of one colour by repeated passes: each pass lists the runs afresh,
 * appends one to another that it continues, and stops there. The list has to be rebuilt because a
 * join shifts positions and gives the joined run a new end. Since a join removes a group, the
 * passes come to an end.
 */
#include "games/okey/rules/JoinRuns.h"

#include "games/okey/rules/Tile.h"

namespace tessel::okey {
namespace {

struct Run {
    /// In the list of groups.
    size_t position;
    int color;
    int firstNumber;
    int lastNumber;

    // A red 3-4-5 is continued by a red 6-7-8, as 5 + 1 = 6. A 1 at the end closes a run, so a 2
    // must not match it.
    bool IsContinuedBy(const Run& other) const {
        return color == other.color && lastNumber != 1 && lastNumber + 1 == other.firstNumber;
    }
};

std::vector<Run> FindRuns(const TileGroups& groups, int okeyId, const RunTest& isRun, const OkeyNumber& numberOfOkey) {
    std::vector<Run> runs;
    for (size_t position = 0; position < groups.size(); ++position) {
        const Tiles& group = groups[position];
        if (group.empty() || !isRun(group)) continue;
        const auto numberOf = [&](int id) {
            return Tile::IsOkey(id, okeyId) ? numberOfOkey(group, id) : Tile::GetTileNumber(id, okeyId);
        };
        // An okey's own face says nothing about the run it lies in, so the colour comes from a
        // plain tile.
        const int color = Tile::GetTileColor(Tile::GetFirstNonOkeyTileFromHead(group, okeyId), okeyId);
        runs.push_back({position, color, numberOf(group.front()), numberOf(group.back())});
    }
    return runs;
}

bool JoinFirstPair(TileGroups& groups, const std::vector<Run>& runs) {
    const auto join = [&groups](const Run& lower, const Run& upper) {
        if (!lower.IsContinuedBy(upper)) return false;
        Tiles& joined = groups[lower.position];
        joined.insert(joined.end(), groups[upper.position].begin(), groups[upper.position].end());
        // Erasing comes after the copy and makes the positions in `runs` stale, so the caller must
        // not use them again.
        groups.erase(groups.begin() + upper.position);
        return true;
    };
    for (auto earlier = runs.begin(); earlier != runs.end(); ++earlier) {
        if (earlier->lastNumber == 1) continue;
        for (auto later = earlier + 1; later != runs.end(); ++later) {
            if (join(*later, *earlier) || join(*earlier, *later)) return true;
        }
    }
    return false;
}

}  // namespace

void JoinRuns(TileGroups& groups, int okeyId, const RunTest& isRun, const OkeyNumber& numberOfOkey) {
    while (JoinFirstPair(groups, FindRuns(groups, okeyId, isRun, numberOfOkey))) continue;
}

}  // namespace tessel::okey
