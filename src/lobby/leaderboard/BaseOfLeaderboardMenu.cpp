/*
 * Ties the leaderboard's activity to the screen's: it is enabled after the screen has been shown
 * and disabled before hiding begins.
 */
#include "lobby/leaderboard/BaseOfLeaderboardMenu.h"

namespace tessel::lobby {

void BaseOfLeaderboardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    const auto* type = ParamAs<LEADERBOARD_TYPES>(param);
    // Without a LEADERBOARD_TYPES value in param, the leaderboard itself decides which board to
    // open.
    type ? leaderboard->Enable(*type) : leaderboard->Enable();
}

void BaseOfLeaderboardMenu::OnBeforeHide(Answer onComplete) {
    leaderboard->Disable();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

}  // namespace tessel::lobby
