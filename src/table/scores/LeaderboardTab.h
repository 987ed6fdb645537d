/*
 * Runs its leaderboard only while the tab is shown: showing enables the type set in the scene, and
 * hiding disables it again.
 */
#pragma once

#include "ui/leaderboards/LeaderBoardComponent.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {

/// One leaderboard, beside the table's own scores.
class LeaderboardTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LeaderBoardComponent, leaderboard);
    SCENE_ENUM(LEADERBOARD_TYPES, typeToEnable, LEADERBOARD_TYPES::DAILY);

protected:
    void OnShow() override { leaderboard->Enable(typeToEnable); }
    void OnHide() override { leaderboard->Disable(); }
};

}  // namespace tessel
