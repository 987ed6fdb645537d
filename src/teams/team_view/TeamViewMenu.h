/*
 * Declares the page of a single team, which is bound to a team id in args and shows members that
 * arrive later as a shared GetTeamPeopleViewModel. Until that answer comes, TeamInfo() is null
 * while ShownTeamId() can already reply. A pushed configuration and a retry both run through
 * UpdateItems(), but only the retry first drops the mark of a running fetch. The page's flags, the
 * last shown view type and the held answer are private state that its click handlers and answer
 * handlers share.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/teams/TeamModel.h"
#include "ui/badges/UIBadge.h"
#include "ui/features/TimedEventItem.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/pictures/TeamPhoto.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/states/StateBy.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
// Forward declarations suffice because these types appear here only behind references and a
// shared_ptr. Code that reads their members must include their own headers.
class EditTeamViewModel;
class GetTeamPeopleViewModel;
class JoinTeamViewModel;
class KickFromTeamViewModel;
class LeaveTeamViewModel;
class SendTeamAidViewModel;
class SetTeamRequest;
class SetTeamRequestViewModel;
class SetTeamRoleViewModel;
class TeamChatViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::teams {

// The Q_MOC_INCLUDE lines in the class give the code that moc generates the full definitions of
// this class and of the two popovers below.
class CreateTeamMenu;
class MemberOptionsPopover;
class TeamJoinRequestsPopover;
// A declaration may name std::optional of an incomplete type by reference, but a caller that
// builds one for SortMembers(), even an empty one, needs the full definition.
struct TeamMemberOrderArgs;

/// A team's page: its header and members, and what the player may do there by role.
class TeamViewMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("teams/create_team/CreateTeamMenu.h")
    Q_MOC_INCLUDE("teams/team_view/MemberOptionsPopover.h")
    Q_MOC_INCLUDE("teams/team_view/TeamJoinRequestsPopover.h")
    SCENE_REF(TeamPhoto, logo);
    SCENE_REF(Label, teamNameText);
    SCENE_REF(Label, teamDescriptionText);
    SCENE_REF(LocalizationText, teamIdText);
    SCENE_REF(LocalizationText, teamTypeText);
    SCENE_REF(Label, requiredLevelText);
    /// Its parameters are the member count and the capacity.
    SCENE_REF(LocalizationText, memberCountInfoLocal);
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(tessel::teams::TeamJoinRequestsPopover, teamJoinRequestsPopover);
    SCENE_REF(tessel::teams::MemberOptionsPopover, memberOptionsPopover);
    SCENE_REF(QQuickItem, chipsAidTooltip);
    SCENE_REF(Toggle, chipsAidToggle);
    SCENE_REF(UIBadge, joinRequestsBadge);
    SCENE_REF(UIBadge, chatBadge);
    SCENE_REF(QQuickItem, onlineStatusSortObject);
    SCENE_LIST(TimedEventItem, timedEventItems);
    /// By UIStates.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// By TeamViewType.
    SCENE_REF(StateBy, stateByViewType);
    /// By TEAM_ROLE.
    SCENE_REF(StateBy, roleRelatedWindows);
    SCENE_REF(tessel::teams::CreateTeamMenu, editTeamMenu);
    SCENE_REF(BaseOfPopover, infoPanel);
    SCENE_REF(Button, chatButton);
    SCENE_REF(Button, joinRequestsButton);
    SCENE_REF(Button, requestJoinButton);
    SCENE_REF(Button, missionsButton);
    SCENE_REF(Button, editTeamButton);
    SCENE_REF(Button, otherTeamsButton);
    SCENE_REF(Button, infoButton);
    SCENE_REF(Button, leaveTeamButton);
    SCENE_REF(Button, teamEventsButton);
    /// On the note that the members did not come.
    SCENE_REF(Button, retryButton);
    SCENE_VALUE(QString, leaveTeamInfoBoxImage);
    /// Its parameter is the lowest level.
    SCENE_REF(LocalizationText, levelBarrierLocal);
    SCENE_REF(LocalizationText, requestJoinBtnText);
    SCENE_STATE(bool, isPrivateTeam, SetIsPrivateTeam, false);

public:
    // The values are written out, so reordering the names does not renumber the states that
    // uiUpdater goes by.
    NESTED_ENUM(UIStates, READY = 0, NO_DATA = 1, LOADING = 2, LEVEL_NOT_ENOUGH = 3, LINK_ACCOUNT = 4);

    struct Args {
        explicit Args(int teamId) : TeamId(teamId) {}
        int TeamId;
    };

    /// Goes back first when the page has been shown before, so that it opens afresh for that team.
    static void OpenMenu(int teamId);

    /// Null means the default order: most cups first.
    void SortMembers(const std::optional<TeamMemberOrderArgs>& args);
    /// Null until the members arrive.
    const std::shared_ptr<GetTeamPeopleViewModel>& TeamInfo() const { return teamInfo; }
    // Reads args and not teamInfo, so it does not wait for the members. It gives 0 as long as args
    // holds its initial value.
    int ShownTeamId() const { return args.TeamId; }
    // Hands out the page itself as a mutable item even from a const page, which is why the const
    // has to be cast away. The caller gets a plain pointer and no ownership.
    QQuickItem* MemberOptionsPopoverParent() const { return const_cast<TeamViewMenu*>(this); }

    void OnJoinRequestsButtonClick();
    void OnChipsAidInfoToggleChanged(bool isOn);
    void OnChatButtonClick();
    void OnRequestJoinButtonClick();
    void OnMissionsButtonClick();
    void OnEditTeamButtonClick();
    void OnOtherTeamsButtonClick();
    void OnInfoBtnClicked();
    void OnLeaveTeamButtonClick();
    void OnTeamEventsButtonClicked();
    void ReturnPreviousMenu() override;

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    // AskAgain() passes true and OnConfigPushed() passes false, so only the retry forces the
    // fetch.
    void UpdateItems(bool forceFetchUser);
    /// When the members did not come: the next ask goes out.
    void OnUnanswered() { isFetchInProgress = false; }
    // The order matters: the mark of the unanswered request is cleared first, or UpdateItems()
    // would run with that request still counted as in progress.
    void AskAgain() {
        OnUnanswered();
        UpdateItems(true);
    }
    // Leaves isFetchInProgress alone, unlike AskAgain(), because a push says nothing about whether
    // a request is still out.
    void OnConfigPushed() { UpdateItems(false); }
    void FetchMembers();
    void OnMembersFetched(const std::shared_ptr<GetTeamPeopleViewModel>& answer);
    void UpdateViewType();
    void UpdateTeamInfo();
    void UpdateChatBadge();
    void UpdateJoinRequestBadge();
    void UpdateTimedEventItems();
    void RebuildList();
    void OnJoinTeam(const JoinTeamViewModel& answer);
    void OnLeaveFromTeam(const LeaveTeamViewModel& answer);
    void OnTeamRole(const SetTeamRoleViewModel& answer);
    void OnKickFromTeam(const KickFromTeamViewModel& answer);
    void OnEditTeam(const EditTeamViewModel& answer);
    void OnSetTeam(const SetTeamRequestViewModel& answer);
    void OnSetTeamRequest(const SetTeamRequest& request);
    void OnStandaloneTeamChat(const TeamChatViewModel& line);
    void UpdateMembersBasedOnSystemMessage(const TeamChatViewModel& line);
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);
    void OnOwnTeamChanged();
    void OnSendTeamAid(const SendTeamAidViewModel& answer);

    // Args has no default constructor, so an initial id must be given here; 0 stands until a team
    // is set.
    Args args{0};
    // TeamInfo() returns a reference to this very pointer. A caller that keeps the reference sees
    // a later replacement or reset, while one that copies the pointer keeps the old answer alive.
    std::shared_ptr<GetTeamPeopleViewModel> teamInfo;
    /// As the members were last shown, which the player's own team change cannot rewrite.
    TeamViewType shownViewType = TeamViewType::NOT_MEMBER;
    // Being a set, it holds an id once however often it is inserted.
    std::set<int> joinRequestsRespondedByThisUser;
    bool isUserLeaveFromTeamInProgress = false;
    bool isUserJoinTeamInProgress = false;
    // Has to be cleared when a request fails as well as when it succeeds, which is what
    // OnUnanswered() is for; otherwise a dead request would still count as running.
    bool isFetchInProgress = false;
    // Empty means that no amount is recorded, which is different from a recorded amount of 0.
    std::optional<qint64> chipsBeforeAid;
    // Declared last, so it is destroyed before the other members of this class, such as teamInfo
    // and the flags.
    Subscriptions listening;
};

}  // namespace tessel::teams
