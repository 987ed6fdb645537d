/*
 * Shows the teams a player can join, with invitations first, and moves on to the team page once
 * the player has one. The optional list drives the page: unset means it must be requested, empty
 * shows the no-data state, and filled shows the rows. Handlers change that list and then call
 * UpdateState, which redraws everything from it. A separate flag, set by quick join or by
 * accepting an invitation, lets the next change of the player's own team open the team page.
 */
#include "teams/team_menu/TeamMenu.h"

#include "app/GameManager.h"
#include "app/utils/StringUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamInviteNotifications.h"
#include "protocol/teams/TeamPeople.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"
#include "teams/create_team/CreateTeamMenu.h"
#include "teams/team_menu/TeamInfoItem.h"
#include "teams/team_view/TeamViewMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

// The single way in: without an account nothing happens, with teams switched off an info box
// opens, and otherwise the player lands on the own team's page or, without a team, on this list.
void TeamMenu::OpenTeamMenu() {
    const auto account = GameManager::Account();
    if (!account) return;
    if (!account->TeamConfig().isTeamActive) {
        return MenuManager::ShowInfoBox(InfoBoxArgs::FromKeys("TEAM.DISABLED.TITLE", "TEAM.DISABLED.MESSAGE"));
    }
    if (!account->Team().HasTeam()) return MenuManager::NavigateTo(Menus::TeamMenu);
    MenuManager::NavigateTo(Menus::TeamView, TeamViewMenu::Args(account->Team().TeamId()));
}

void TeamMenu::OnCreated() {
    createTeamButton->OnClick.AddListener(this, &TeamMenu::OnCreateTeamBtn);
    quickJoinButton->OnClick.AddListener(this, &TeamMenu::OnQuickJoinTeamBtn);
    refreshButton->OnClick.AddListener(this, &TeamMenu::OnRefreshButton);
    retryButton->OnClick.AddListener(this, &TeamMenu::OnRefreshButton);
    // Without the list, searching, founding and quick joining still go.
    uiUpdater->OnUnanswered.AddListener(this, [this] { SetTeamRelatedElements(true, true); });
    infoButton->OnClick.AddListener(this, &TeamMenu::OnInfoBtnClicked);
}

void TeamMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnGetTeams, this, &TeamMenu::OnGetTeams);
    listening.Add(hub.OnUserVariablesUpdate, this, &TeamMenu::OnUserVariableUpdate);
    listening.Add(hub.OnJoinTeam, this, &TeamMenu::OnJoinTeam);
    listening.Add(hub.OnTeamConfigReceived, this, &TeamMenu::UpdateState);
    listening.Add(hub.OnJoinTeamRequest, this, &TeamMenu::OnJoinTeamRequest);
    listening.Add(hub.OnRejectTeamInviteRequest, this, &TeamMenu::OnRejectTeamInviteRequest);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);

    // Dropping the old list makes the UpdateState below request a fresh one each time the menu is
    // shown.
    teams.reset();
    infinityScroll->Clear();
    createTeamMenu->Hide();
    // A quick join left over from an earlier showing must not carry the player off this time.
    navigateTeamViewAutomatically = false;
    listening.Add(searchTeam->OnSearch, this, &TeamMenu::OnSearch);
    UpdateState();
}

void TeamMenu::OnBeforeHide(Answer onComplete) {
    // Also drops the search subscription, which is why OnAfterShow takes it anew on each showing.
    listening.Clear();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void TeamMenu::UpdateState() {
    // Any call while the list is unset sends the request again, with the current search text as
    // its filter. The controls stay visible but locked until the answer comes or OnUnanswered
    // fires.
    if (!teams) {
        uiUpdater->SetState(States::LOADING);
        GetTeamsRequest(StringUtils::GetFilteredInput(searchTeam->InputField()->Text(), true)).Send();
        return SetTeamRelatedElements(true, false);
    }
    if (teams->empty()) {
        uiUpdater->SetState(States::NO_DATA);
    } else {
        const auto account = GameManager::Account();
        uiUpdater->SetState(States::READY);
        statesByTeamOwnership->SetState(account->Team().HasTeam() ? TeamOwnership::HasTeam : TeamOwnership::HasNotTeam);
        accountLinking->setVisible(!account->IsLinkedAnySocialPlatform());
        infinityScroll->Setup<TeamInfoItem>(teams->size(), [this](int index, TeamInfoItem& row) {
            // The callback reads the list when it runs, not when it is set up, so it checks again
            // that the list is there and still long enough.
            if (teams && index < int(teams->size())) row.SetData((*teams)[index]);
        });
        const auto notifications = GameManager::Notifications();
        const int invitations = notifications ? notifications->TeamInvite().InviteCount() : 0;
        // Showing the list counts the invitations as seen: with three of them the request carries
        // -3, and with none it is not sent.
        if (invitations > 0) UpdateTeamInviteNotificationRequest(-invitations).Send();
    }
    SetTeamRelatedElements(true, true);
}

void TeamMenu::SetTeamRelatedElements(bool isActive, bool isInteractable) {
    inputGroup->setVisible(isActive);
    if (!isActive) return;
    // The casts give the pointers one common type, without which the braced list could not be
    // deduced.
    for (SceneNode* control : {static_cast<SceneNode*>(searchTeam), static_cast<SceneNode*>(createTeamButton),
                               static_cast<SceneNode*>(quickJoinButton), static_cast<SceneNode*>(refreshButton)}) {
        control->SetInteractable(isInteractable);
    }
}

void TeamMenu::OnGetTeams(const GetTeamsViewModel& answer) {
    std::vector<TeamModel> listed = answer.teams;
    // Invitations move to the front and both groups keep their order: team A, invitation B, team
    // C, invitation D becomes B, D, A, C.
    std::ranges::stable_partition(listed, &TeamModel::IsInvitation);
    teams = std::move(listed);
    UpdateState();
}

void TeamMenu::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    const bool isTeamChanged = update.changedVars.contains(UserVariableNames::TEAM_OBJECT);
    // Only the player's own new team is a reason to leave the list.
    if (isTeamChanged && navigateTeamViewAutomatically && update.IsMine() && GameManager::Account()->Team().HasTeam()) {
        return ShowTeam();
    }
    // Linked accounts matter here because the ready state shows or hides the linking prompt by
    // them.
    if (isTeamChanged || update.changedVars.contains(UserVariableNames::LINKED_ACCOUNTS)) UpdateState();
}

// The caller must have checked that the player has a team, since its id is read here.
void TeamMenu::ShowTeam() {
    Hide();
    MenuManager::NavigateTo(Menus::TeamView, TeamViewMenu::Args(GameManager::Account()->Team().TeamId()));
}

void TeamMenu::OnJoinTeam(const JoinTeamViewModel& answer) {
    // With a list loaded, this redraw also unlocks the controls that OnQuickJoinTeamBtn locked.
    if (!TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result)) UpdateState();
}

void TeamMenu::OnJoinTeamRequest(const JoinTeamRequest& request) {
    // The order of the checks matters: RemoveTeamFromList changes the list, so it may only run for
    // a request with clientUsage set.
    if (!request.clientUsage || !RemoveTeamFromList(request.teamId)) return;
    navigateTeamViewAutomatically = true;
    UpdateState();
}

void TeamMenu::OnRejectTeamInviteRequest(const RejectTeamInviteRequest& request) {
    if (RemoveTeamFromList(request.teamId)) UpdateState();
}

// Tells whether the list changed, so callers redraw only then. Removing the last team leaves the
// list empty but set, which leads to the no-data state and not to a new request.
bool TeamMenu::RemoveTeamFromList(int teamId) {
    if (!teams) return false;
    const auto found = std::ranges::find(*teams, teamId, &TeamModel::id);
    if (found == teams->end()) return false;
    teams->erase(found);
    return true;
}

void TeamMenu::OnQuickJoinTeamBtn() {
    // Set before the request goes out, so the change of team that follows finds it and opens the
    // team page.
    navigateTeamViewAutomatically = true;
    SetTeamRelatedElements(true, false);
    JoinTeamRequest(0, false).Send();
}

void TeamMenu::OnRefreshButton() {
    // Without this reset UpdateState would only redraw the list it already has. Searching and
    // retrying take the same path.
    teams.reset();
    UpdateState();
}

void TeamMenu::OnSearch() {
    OnRefreshButton();
}

void TeamMenu::OnCreateTeamBtn() {
    createTeamMenu->Show();
}

void TeamMenu::OnInfoBtnClicked() {
    infoPanel->Show();
}

}  // namespace tessel::teams
