#pragma once

#include "lobby/leaderboard/BaseOfLeaderboardMenu.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::rewards {

/// Whether a mini game's board heads its list with the time left or with the day it stands for.
NAMED_ENUM(MiniGamesLeaderboardTitleState, TIMER = 0, DATE = 1);

/// Which heading one board wears.
class LeaderboardByState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(LEADERBOARD_TYPES, leaderboardType, LEADERBOARD_TYPES::SLOT_MACHINE);
    SCENE_ENUM(MiniGamesLeaderboardTitleState, titleState, MiniGamesLeaderboardTitleState::TIMER);
};

/// The ranking of one mini game, opened with its LEADERBOARD_TYPES member.
class MiniGamesLeaderboardMenu : public lobby::BaseOfLeaderboardMenu {
    Q_OBJECT
    QML_ELEMENT
    /// Over LEADERBOARD_TYPES: the game's own heading.
    SCENE_REF(UIUpdaterByState, updater);
    /// Over MiniGamesLeaderboardTitleState.
    SCENE_REF(UIUpdaterByState, titleUpdater);
    SCENE_ENUM(MiniGamesLeaderboardTitleState, defaultTitleState, MiniGamesLeaderboardTitleState::TIMER);
    SCENE_LIST(tessel::rewards::LeaderboardByState, leaderboardTypesByTitleState);

public:
    using TITLE_STATE = MiniGamesLeaderboardTitleState;

    /// The heading of a board: its own entry's, else the default.
    TITLE_STATE TitleStateOf(LEADERBOARD_TYPES type) const;

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
};

}  // namespace tessel::rewards
