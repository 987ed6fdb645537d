#pragma once

namespace tessel {

/// Whether the server runs a seasonal leaderboard that still has time left.
bool HasSpecialLeaderboard();

}  // namespace tessel
