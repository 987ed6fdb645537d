#pragma once

#include <functional>

#include "games/okey/rules/Card.h"

namespace tessel::okey {

using RunTest = std::function<bool(TileSpan group)>;
using OkeyNumber = std::function<int(TileSpan group, int okeyTile)>;

/// Joins runs of one colour that continue each other, until none is left. The lower run keeps its place in the list,
/// and nothing follows a run that ends with a 1.
void JoinRuns(TileGroups& groups, int okeyId, const RunTest& isRun, const OkeyNumber& numberOfOkey);

}  // namespace tessel::okey
