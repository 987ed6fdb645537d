/*
 * Reads the online settings on each call; a missing special leaderboard and one whose TTL is not
 * above zero both give false.
 */
#include "ui/leaderboards/SpecialLeaderboard.h"

#include "app/GameManager.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {

bool HasSpecialLeaderboard() {
    const auto& special = GameManager::OnlineGameSettings()->SpecialLeaderboard();
    return special && special->TTL().IsBiggerThenZero();
}

}  // namespace tessel
