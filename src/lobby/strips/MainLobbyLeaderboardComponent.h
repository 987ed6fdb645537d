#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/pictures/Photo.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class LeaderboardPerson;
class SetLeaderBoardViewModel;
}  // namespace tessel

namespace tessel::lobby {

/// One of today's first places. A tap opens its holder or, while it has none, the leaderboard.
class MainLobbyLeaderboardItem : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, profileImage);

public:
    void SetItem(const LeaderboardPerson& person);

protected:
    void OnClicked() override;

private:
    std::optional<int> dbId;
};

/// The faces of today's leaders. Coming back to the lobby soon shows the last answer instead of asking again.
class MainLobbyLeaderboardComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_LIST(MainLobbyLeaderboardItem, leaderboardItems);
    SCENE_VALUE(float, canSendRequestAfterSeconds, 15);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    enum class LOOKS { LOADING, LIST, EMPTY };

    void OnSetLeaderBoard(const std::shared_ptr<SetLeaderBoardViewModel>& board);
    /// The next look at the lobby asks again.
    void OnUnanswered() { lastRequestTime.reset(); }

    std::optional<double> lastRequestTime;
    std::shared_ptr<SetLeaderBoardViewModel> lastLeaderboard;
    Subscriptions listening;
};

}  // namespace tessel::lobby
