#pragma once

#include "app/timers/Timer.h"
#include "app/vocabulary/Games.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "ui/leaderboards/BaseOfLeaderboardItem.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

/// Asks for one leaderboard at a time, and lays it out as a podium above a list.
class LeaderBoardComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, pageSize, 50);
    // Members of LEADERBOARD_TYPES: one for each tab, and those that count down to their end.
    SCENE_VALUE(QStringList, leaderboardTypes);
    SCENE_VALUE(QStringList, typesWithTimer);
    SCENE_OPTIONAL(Label, timerText);
    SCENE_OPTIONAL(Label, dateText);
    /// Its state is the index of the board that is shown.
    SCENE_OPTIONAL(UIImageGroup, podiumBgImageUpdater);
    SCENE_LIST(BaseOfLeaderboardItem, podiumItems);
    SCENE_REF(RecyclingList, scrollList);
    /// Over UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_LIST(SceneNode, closableItemsWhenRequest);
    /// On the note that the board did not come.
    SCENE_OPTIONAL(Button, retryButton);
    SCENE_VALUE(bool, isPlayProfileSounds, true);
    /// While the podium takes its places one by one, the list below it is not filled yet and says nothing of who
    /// else is on the board.
    SCENE_STATE(bool, isFillingPodium, SetIsFillingPodium, false);

public:
    enum class UI_STATES { LOADING, READY, LIST_EMPTY, NO_BUDDY, LINK_ACCOUNT };

    LeaderBoardComponent();

    /// Opens on that board and asks for it.
    void Enable(LEADERBOARD_TYPES customTab);
    /// Only starts listening.
    void Enable();
    void Disable();
    void UpdateLeaderboard(int index);
    void UpdateList();

    int CurrentIndex() const { return currentIndex; }
    bool IsFillingPodium() const { return isFillingPodium; }
    int LeaderboardCount() const { return int(leaderboardTypes.size()); }
    LEADERBOARD_TYPES CurrentLeaderboard();
    /// -1 for a board without a tab.
    int GetLeaderboardTypeIndex(LEADERBOARD_TYPES type) const { return int(leaderboardTypes.indexOf(EnumName(type))); }

private:
    using Board = std::shared_ptr<SetLeaderBoardViewModel>;

    void SetRequestInProgress(bool isInProgress);
    void OnUnanswered() { SetRequestInProgress(false); }
    void OnSetLeaderBoard(const Board& board);
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);
    void ShowPeriod(const SetLeaderBoardViewModel& board);
    Routine FillPodium(Board board);
    void FillList(const Board& board);
    void ClearList();

    Timer timer;
    RoutineHandle podiumFill;
    Subscriptions listening;
    int currentIndex = -1;
    bool requestInProgress = false;
};

}  // namespace tessel
