#pragma once

#include "protocol/teams/TeamEventBoards.h"
#include "teams/events/TeamEventsTab.h"
#include "ui/pictures/TeamPhoto.h"

namespace tessel::teams {

/// One team on the battle board, wearing the badge that its place wins.
class TeamBattleListItem : public BaseTeamEventListItem, public lobby::IInfinityBaseItem<SetTeamBattleBoardViewModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TeamPhoto, photo);

public:
    /// The parameters are the battle rewards and the cup's address.
    void Load(const SetTeamBattleBoardViewModel& response, int index, const lobby::AdditionalParams& params) override;
    void PlaySound();
};

/// The teams ranked by the cups that they collected in this period. No team is needed to look.
class TeamBattleTabItem : public BaseTeamEventsTabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::teams::TeamBattleListItem, podium);

public:
    const std::shared_ptr<SetTeamBattleBoardViewModel>& Response() const { return response; }

protected:
    void OnShow() override;
    void OnHide() override;
    void UpdateList() override;
    void DropResponse() override { response.reset(); }

private:
    void OnSetTeamEventItems(const std::shared_ptr<SetTeamBattleBoardViewModel>& answer);
    void OnConfigPushed() { UpdateList(); }
    void OnFilled() { SetRequestInProgress(false); }

    std::shared_ptr<SetTeamBattleBoardViewModel> response;
    std::optional<lobby::LeaderboardLoader<TeamBattleListItem, SetTeamBattleBoardViewModel>> loader;
    Subscriptions listening;
};

}  // namespace tessel::teams
