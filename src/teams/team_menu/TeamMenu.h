#pragma once

#include "lobby/search/SearchTeam.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/teams/TeamModel.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/states/StateBy.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class GetTeamsViewModel;
class JoinTeamRequest;
class JoinTeamViewModel;
class RejectTeamInviteRequest;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::teams {

class CreateTeamMenu;

/// The list of teams to join, for a player who looks for one. It is also the one door to every team screen.
class TeamMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("teams/create_team/CreateTeamMenu.h")
    SCENE_REF(tessel::lobby::SearchTeam, searchTeam);
    SCENE_REF(RecyclingList, infinityScroll);
    /// By States.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// By TeamOwnership.
    SCENE_REF(StateBy, statesByTeamOwnership);
    SCENE_REF(tessel::teams::CreateTeamMenu, createTeamMenu);
    SCENE_REF(BaseOfPopover, infoPanel);
    SCENE_REF(QQuickItem, accountLinking);
    /// The search box and the team buttons.
    SCENE_REF(QQuickItem, inputGroup);
    SCENE_REF(Button, createTeamButton);
    SCENE_REF(Button, quickJoinButton);
    SCENE_REF(Button, refreshButton);
    SCENE_REF(Button, infoButton);
    /// On the note that the list did not come.
    SCENE_REF(Button, retryButton);

public:
    NESTED_ENUM(States, LOADING = 0, READY = 1, NO_DATA = 2, USER_ALREADY_HAS_TEAM = 3);
    NESTED_ENUM(TeamOwnership, HasTeam = 0, HasNotTeam = 1);

    /// Opens the player's own team, or the list to find one, or says that teams are switched off.
    static void OpenTeamMenu();

    void OnCreateTeamBtn();
    void OnQuickJoinTeamBtn();
    void OnRefreshButton();
    void OnInfoBtnClicked();
    void OnSearch();

    /// Null while the list is not loaded.
    const std::optional<std::vector<TeamModel>>& Teams() const { return teams; }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    void UpdateState();
    void SetTeamRelatedElements(bool isActive, bool isInteractable);
    void OnGetTeams(const GetTeamsViewModel& answer);
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);
    void OnJoinTeam(const JoinTeamViewModel& answer);
    void OnJoinTeamRequest(const JoinTeamRequest& request);
    void OnRejectTeamInviteRequest(const RejectTeamInviteRequest& request);
    /// Only the first team with that id.
    bool RemoveTeamFromList(int teamId);
    void ShowTeam();

    std::optional<std::vector<TeamModel>> teams;
    bool navigateTeamViewAutomatically = false;
    Subscriptions listening;
};

}  // namespace tessel::teams
