/*
 * Opens the ranking of one mini game and sets both of its headings, the game's own and the timer
 * or date one, from the same board type.
 */
#include "rewards/mini_games/MiniGamesLeaderboardMenu.h"

#include "app/audio/AudioManager.h"

namespace tessel::rewards {

MiniGamesLeaderboardMenu::TITLE_STATE MiniGamesLeaderboardMenu::TitleStateOf(LEADERBOARD_TYPES type) const {
    for (const LeaderboardByState* entry : leaderboardTypesByTitleState)
        if (entry->leaderboardType == type) return entry->titleState;
    return defaultTitleState;
}

void MiniGamesLeaderboardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    lobby::BaseOfLeaderboardMenu::OnAfterShow(std::move(onComplete), param);
    const auto* type = ParamAs<LEADERBOARD_TYPES>(param);
    // Opened without a type, the headings follow the board that the leaderboard itself reports,
    // which is read only after the base class has run.
    const LEADERBOARD_TYPES shown = type ? *type : leaderboard->CurrentLeaderboard();
    updater->SetState(shown);
    titleUpdater->SetState(TitleStateOf(shown));
}

}  // namespace tessel::rewards
