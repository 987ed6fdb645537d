#pragma once

#include "ui/leaderboards/LeaderBoardComponent.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::lobby {

/// A screen around a leaderboard. It is opened with the LEADERBOARD_TYPES member to show, or with nothing.
class BaseOfLeaderboardMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

    SCENE_REF(LeaderBoardComponent, leaderboard);
};

}  // namespace tessel::lobby
