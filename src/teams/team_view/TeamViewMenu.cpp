/*
 * Runs the page of one team, for its members and for players looking in from outside. Showing the
 * page resets its state and asks for the team's people; the answer is kept in teamInfo, from which
 * the view type, the sorted rows and the texts are drawn. Buttons send requests, and the answers
 * return through hub listeners that live from OnAfterShow to OnAfterHide. Accepted changes mostly
 * lead to a new fetch, while some chat system lines edit the kept list in place. Changes to the
 * player's own team arrive separately, as user variable updates.
 */
#include "teams/team_view/TeamViewMenu.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamChatMessages.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "teams/create_team/CreateTeamMenu.h"
#include "teams/team_chat/TeamChatTab.h"
#include "teams/team_view/MemberOptionsPopover.h"
#include "teams/team_view/TeamJoinRequestsPopover.h"
#include "teams/team_view/TeamMemberItem.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

// Dereferences the account without a check, so the page and its helpers need a signed-in player.
AccountViewModel& Me() {
    return *GameManager::Account();
}

TeamViewModel& MyTeam() {
    return Me().Team();
}

const TeamConfigViewModel& Config() {
    return Me().TeamConfig();
}

void Toast(const QString& key) {
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::NOTIFICATION_BAR);
}

}  // namespace

void TeamViewMenu::OpenMenu(int teamId) {
    // A page already on screen is left first, so that navigating shows it again with the new
    // team's arguments.
    if (auto* page = MenuManager::GetMenu<TeamViewMenu>(Menus::TeamView); page && page->IsMenuOnScreen()) {
        page->ReturnPreviousMenu();
    }
    MenuManager::NavigateTo(Menus::TeamView, Args(teamId));
}

void TeamViewMenu::OnCreated() {
    // These listeners belong to the page's own controls and are not in the listening set, so
    // hiding the page does not remove them.
    joinRequestsButton->OnClick.AddListener(this, &TeamViewMenu::OnJoinRequestsButtonClick);
    chipsAidToggle->OnValueChanged.AddListener(this, &TeamViewMenu::OnChipsAidInfoToggleChanged);
    chatButton->OnClick.AddListener(this, &TeamViewMenu::OnChatButtonClick);
    retryButton->OnClick.AddListener(this, &TeamViewMenu::AskAgain);
    uiUpdater->OnUnanswered.AddListener(this, &TeamViewMenu::OnUnanswered);
    requestJoinButton->OnClick.AddListener(this, &TeamViewMenu::OnRequestJoinButtonClick);
    missionsButton->OnClick.AddListener(this, &TeamViewMenu::OnMissionsButtonClick);
    editTeamButton->OnClick.AddListener(this, &TeamViewMenu::OnEditTeamButtonClick);
    otherTeamsButton->OnClick.AddListener(this, &TeamViewMenu::OnOtherTeamsButtonClick);
    infoButton->OnClick.AddListener(this, &TeamViewMenu::OnInfoBtnClicked);
    leaveTeamButton->OnClick.AddListener(this, &TeamViewMenu::OnLeaveTeamButtonClick);
    teamEventsButton->OnClick.AddListener(this, &TeamViewMenu::OnTeamEventsButtonClicked);
}

void TeamViewMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // Popovers left open on the last visit are closed before the page appears, as they may concern
    // another team.
    teamJoinRequestsPopover->Hide();
    editTeamMenu->Hide();
    memberOptionsPopover->Hide();
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void TeamViewMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnTeamMembersFetched, this, &TeamViewMenu::OnMembersFetched);
    listening.Add(hub.OnJoinTeam, this, &TeamViewMenu::OnJoinTeam);
    listening.Add(hub.OnLeaveFromTeam, this, &TeamViewMenu::OnLeaveFromTeam);
    listening.Add(hub.OnTeamRole, this, &TeamViewMenu::OnTeamRole);
    listening.Add(hub.OnKickFromTeam, this, &TeamViewMenu::OnKickFromTeam);
    listening.Add(hub.OnEditTeam, this, &TeamViewMenu::OnEditTeam);
    listening.Add(hub.OnSetTeam, this, &TeamViewMenu::OnSetTeam);
    listening.Add(hub.OnUserVariablesUpdate, this, &TeamViewMenu::OnUserVariableUpdate);
    listening.Add(hub.OnStandaloneTeamChat, this, &TeamViewMenu::OnStandaloneTeamChat);
    listening.Add(hub.OnStandaloneTeamAid, this, &TeamViewMenu::UpdateChatBadge);
    listening.Add(hub.OnTeamConfigReceived, this, &TeamViewMenu::OnConfigPushed);
    listening.Add(hub.OnSetTeamRequest, this, &TeamViewMenu::OnSetTeamRequest);
    listening.Add(hub.OnTeamMessageSeen, this, &TeamViewMenu::UpdateChatBadge);
    listening.Add(hub.OnStandaloneJoinRequest, this, &TeamViewMenu::UpdateJoinRequestBadge);
    listening.Add(hub.OnSendTeamAid, this, &TeamViewMenu::OnSendTeamAid);

    // The back action of a screen opened from here brings no argument: the same team shows again.
    if (param.has_value()) args = RequireParam<Args>(param, "param must be type of TeamViewMenu.Args");
    // Hub listeners are cleared on hiding, so an answer that came in the meantime never lowered
    // its flag. A fetch flag left up would make FetchMembers return at once, and the page would
    // wait for nothing.
    isUserJoinTeamInProgress = isUserLeaveFromTeamInProgress = isFetchInProgress = false;
    // An empty teamInfo is what makes UpdateItems(false) below start a fetch, so the reset has to
    // come first.
    teamInfo.reset();
    shownViewType = TeamViewType::NOT_MEMBER;
    joinRequestsRespondedByThisUser.clear();
    chipsBeforeAid.reset();
    // No part that depends on the view type shows until the answer tells which one applies.
    stateByViewType->HideAll();
    UpdateItems(false);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void TeamViewMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    for (TimedEventItem* countdown : timedEventItems) countdown->StopCountDown();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void TeamViewMenu::ReturnPreviousMenu() {
    BaseOfMenu::ReturnPreviousMenu();
    // If the base class leaves this page on screen, it is hidden directly.
    if (IsMenuOnScreen()) Hide();
}

void TeamViewMenu::UpdateItems(bool forceFetchUser) {
    // The fallback for a linked player with no team and too low a level. With a minimum of 10, a
    // player at level 8 stays here, but one at level 8 who has a team goes on.
    UIStates state = UIStates::LEVEL_NOT_ENOUGH;
    if (!Me().IsLinkedAnySocialPlatform()) {
        state = UIStates::LINK_ACCOUNT;
    } else if (MyTeam().HasTeam() || Me().Level() >= Config().minAvailableLevel) {
        // Data already held is reused unless the caller forces a fetch. OnMembersFetched calls
        // this again with false once teamInfo is set, which moves the page from LOADING to READY
        // or NO_DATA.
        if (!teamInfo || forceFetchUser) {
            state = UIStates::LOADING;
            FetchMembers();
        } else if (teamInfo->team.memberCount != 0) {
            state = UIStates::READY;
            UpdateChatBadge();
            UpdateTimedEventItems();
        } else {
            state = UIStates::NO_DATA;
        }
    } else {
        levelBarrierLocal->SetParams({Config().minAvailableLevel});
    }
    uiUpdater->SetState(state);
    joinRequestsButton->SetInteractable(state != UIStates::LEVEL_NOT_ENOUGH && state != UIStates::LINK_ACCOUNT);
    chatButton->SetInteractable(MyTeam().HasTeam());
}

void TeamViewMenu::FetchMembers() {
    // One request at a time: calls made while an answer is awaited are dropped, not queued.
    if (isFetchInProgress) return;
    isFetchInProgress = true;
    const bool isOwnTeam = MyTeam().HasTeam() && MyTeam().TeamId() == args.TeamId;
    GetTeamPeopleRequest(args.TeamId, isOwnTeam).Send();
}

void TeamViewMenu::OnMembersFetched(const std::shared_ptr<GetTeamPeopleViewModel>& answer) {
    isFetchInProgress = false;
    // A failed answer leaves teamInfo and the shown state as they were, but the lowered flag lets
    // another fetch start.
    if (!answer->isSuccess) return;
    // Stored before the calls below, which all work from it or depend on its being set.
    teamInfo = answer;
    UpdateJoinRequestBadge();
    UpdateViewType();
    UpdateItems(false);
    // An empty order means the default one, so a fetch undoes the order chosen with a toggle. This
    // also rebuilds the rows.
    SortMembers({});
    UpdateTeamInfo();
}

void TeamViewMenu::UpdateViewType() {
    // Remembered so that OnOwnTeamChanged can tell a member's page from an outsider's after the
    // account has changed.
    shownViewType = teamInfo->MyRole();
    if (MyTeam().TeamId() != args.TeamId) {
        stateByViewType->SetState(TeamViewType::NOT_MEMBER);
        // The mark comes with the team's data, so a request sent on an earlier visit keeps the
        // button off.
        requestJoinButton->SetInteractable(!teamInfo->team.isJoinRequestAlreadySent);
        const bool isPrivate = teamInfo->team.type == TEAM_TYPE::PRIVATE;
        requestJoinBtnText->SetProperties(isPrivate ? "TEAM.INFO_PANEL_BUTTONS.REQUEST_JOIN"
                                                    : "TEAM.INFO_PANEL_BUTTONS.JOIN");
        return;
    }
    stateByViewType->SetState(teamInfo->MyRole());
    // The view type above comes from the fetched answer, while these windows follow the role held
    // in the player's own account.
    roleRelatedWindows->SetState(MyTeam().TeamRole());
    // The list of teams is closed once the page shows the player's own team.
    if (BaseOfMenu* list = MenuManager::GetMenu(Menus::TeamMenu); list && list->IsMenuOnScreen()) list->Hide();
}

void TeamViewMenu::UpdateTeamInfo() {
    const TeamModel& team = teamInfo->team;
    logo->SetArgs(team);
    teamNameText->SetText(team.name);
    teamDescriptionText->SetText(team.description);
    teamIdText->SetParams({team.id});
    teamTypeText->SetProperties("TEAM.TEAM_TYPE." + EnumName(team.type));
    SetIsPrivateTeam(team.type == TEAM_TYPE::PRIVATE);
    requiredLevelText->SetText(QString::number(team.requiredLevel));
    memberCountInfoLocal->SetParams({team.memberCount, Config().capacity});
    onlineStatusSortObject->setVisible(team.id == MyTeam().TeamId());
    if (joinRequestsButton->isVisible() && team.type == TEAM_TYPE::PUBLIC) joinRequestsButton->setVisible(false);
}

void TeamViewMenu::SortMembers(const std::optional<TeamMemberOrderArgs>& order) {
    if (!teamInfo) return;
    // The sort takes the list by value, so it is moved out and the sorted result put back in its
    // place.
    teamInfo->teamPeople = SortedMembers(std::move(teamInfo->teamPeople), order.value_or(TeamMemberOrderArgs{}));
    RebuildList();
}

void TeamViewMenu::RebuildList() {
    // The row filler shares ownership of this answer, so rows loaded later stay valid even after
    // teamInfo is reset or replaced by a new fetch.
    const auto shown = teamInfo;
    infinityScrollView->Setup<TeamMemberItem>(
        shown->teamPeople.size(),
        [this, shown](int index, TeamMemberItem& row) {
            row.SetPerson(shown->teamPeople[index]);
            row.SetArgs(shown->MyRole(), MemberOptionsPopoverParent(), memberOptionsPopover);
        },
        false);
}

void TeamViewMenu::UpdateChatBadge() {
    chatBadge->SetStatus(MyTeam().AnyNewMessage());
}

void TeamViewMenu::UpdateJoinRequestBadge() {
    const TeamJoinRequests& requests = MyTeam().JoinRequests();
    // Counts the requests still waiting: three requests, one of them answered, give 2.
    joinRequestsBadge->SetCount(std::ranges::count(requests, false, &TeamJoinRequestedPerson::isAnswered));
}

void TeamViewMenu::UpdateTimedEventItems() {
    for (TimedEventItem* countdown : timedEventItems) {
        // Stopped first because this runs each time the page becomes READY, when a countdown may
        // already be going.
        countdown->StopCountDown();
        countdown->StartCountDown(double(Config().CupRemainingTime()));
    }
}

void TeamViewMenu::OnJoinTeam(const JoinTeamViewModel& answer) {
    // Only a join sent from this page is handled; the flag is raised in OnRequestJoinButtonClick.
    if (!isUserJoinTeamInProgress || !teamInfo) return;
    const bool isPrivate = teamInfo->team.type == TEAM_TYPE::PRIVATE;
    // For a private team success is announced as well, since it means that the request was
    // delivered and not that the player is in. For a public team only a refusal is reported.
    const bool isJoined = isPrivate ? TeamActionResultNotifier::NotifyUnique(answer.result)
                                    : TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result);
    if (!isJoined) {
        // A refusal takes back the mark, so that the player may try again.
        teamInfo->team.isJoinRequestAlreadySent = false;
        requestJoinButton->SetInteractable(true);
    }
    isUserJoinTeamInProgress = false;
}

void TeamViewMenu::OnLeaveFromTeam(const LeaveTeamViewModel& answer) {
    // On success the flag stays up on purpose: OnOwnTeamChanged reads it to tell leaving from
    // being kicked. A refusal lowers it, so a later kick is still announced.
    if (!TeamActionResultNotifier::NotifyUnique(answer.result)) isUserLeaveFromTeamInProgress = false;
}

void TeamViewMenu::OnTeamRole(const SetTeamRoleViewModel& answer) {
    if (TeamActionResultNotifier::NotifyUnique(answer.result)) FetchMembers();
}

void TeamViewMenu::OnKickFromTeam(const KickFromTeamViewModel& answer) {
    if (TeamActionResultNotifier::NotifyUnique(answer.result)) FetchMembers();
}

void TeamViewMenu::OnEditTeam(const EditTeamViewModel& answer) {
    if (TeamActionResultNotifier::NotifyUnique(answer.result)) FetchMembers();
}

void TeamViewMenu::OnSetTeam(const SetTeamRequestViewModel& answer) {
    // An answer to a request this player did not respond to refreshes the list without a message.
    if (!joinRequestsRespondedByThisUser.contains(answer.requestId)) return FetchMembers();
    if (TeamActionResultNotifier::NotifyUnique(answer.result)) FetchMembers();
}

void TeamViewMenu::OnSetTeamRequest(const SetTeamRequest& request) {
    // Noted when the request is made, so that OnSetTeam can recognise the answer by its id.
    joinRequestsRespondedByThisUser.insert(request.requestId);
    UpdateJoinRequestBadge();
}

void TeamViewMenu::OnStandaloneTeamChat(const TeamChatViewModel& line) {
    if (line.IsSystemMessage()) UpdateMembersBasedOnSystemMessage(line);
    UpdateChatBadge();
}

void TeamViewMenu::UpdateMembersBasedOnSystemMessage(const TeamChatViewModel& line) {
    if (!teamInfo || !line.teamActInformation) return;
    const std::optional<TeamInformType> act = TeamInformConsts::InformTypesByAct(line.teamActInformation->act);
    if (!act) return;
    // The line names the newcomer by id, which is not enough to fill a row, so the people are
    // fetched. The other acts can be applied to the list already held.
    if (act == TeamInformType::ADD) return FetchMembers();

    std::vector<TeamPerson>& members = teamInfo->teamPeople;
    const auto named = std::ranges::find(members, line.affectedUserID, &TeamPerson::dbId);
    // A line about someone this page does not list changes nothing.
    if (named == members.end()) return;
    if (act == TeamInformType::KICK || act == TeamInformType::LEAVE) {
        members.erase(named);
    } else if (act == TeamInformType::ROLE_UPDATE) {
        named->role = line.teamActInformation->new_role;
    }
    // A changed role or a missing member shows only after the rows are rebuilt, which sorting
    // does. It also returns the list to the default order.
    SortMembers({});
}

void TeamViewMenu::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.IsMine()) return;
    // A newly linked account can lift the LINK_ACCOUNT state, and with no data held yet this
    // starts the first fetch.
    if (update.changedVars.contains(UserVariableNames::LINKED_ACCOUNTS)) UpdateItems(false);
    // With 1000 chips noted when the help was accepted and a bonus of 50, an update to 1050 opens
    // the reward screen with 1050 - 50 = 1000 as the amount before the bonus. An update that does
    // not exceed the noted amount keeps waiting.
    if (update.changedVars.contains(UserVariableNames::COIN) && chipsBeforeAid && Me().Chip() > *chipsBeforeAid) {
        // Cleared before navigating, so that one accepted help opens the reward screen once.
        chipsBeforeAid.reset();
        const ProductItem& bonus = Config().aidSenderBonus;
        MenuManager::NavigateTo(Menus::RewardClaim,
                                rewards::RewardClaimMenu::Args(bonus, Me().Chip() - bonus.Value(), std::nullopt));
    }
    // Handled last, because losing the team leaves this page.
    if (update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) OnOwnTeamChanged();
}

void TeamViewMenu::OnOwnTeamChanged() {
    if (!MyTeam().HasTeam()) {
        ReturnPreviousMenu();
        // Without a team and without a leave confirmed here, the player was removed by someone
        // else and is told so.
        if (!isUserLeaveFromTeamInProgress) {
            MenuManager::ShowInfoBox(
                InfoBoxArgs::FromKeys("TEAM.USER_KICKED_FROM_TEAM.TITLE", "TEAM.USER_KICKED_FROM_TEAM.MESSAGE"));
        }
        return;
    }
    if (!teamInfo) return;
    // The page already showed the player's own team, so something within it changed, such as the
    // role. The windows follow at once and the people are fetched again.
    if (shownViewType != TeamViewType::NOT_MEMBER && args.TeamId == MyTeam().TeamId()) {
        roleRelatedWindows->SetState(MyTeam().TeamRole());
        return FetchMembers();
    }
    // The player now has a team that this page was not showing as their own. The id is switched
    // before the forced update, because FetchMembers reads it and teamInfo still holds what was
    // fetched before.
    args.TeamId = MyTeam().TeamId();
    UpdateItems(true);
    // While a join from this page is awaiting its answer, the new team is the player's own doing
    // and needs no box about being accepted.
    if (!isUserJoinTeamInProgress) {
        // The news that the request reached the team is old once the team has taken it.
        InGameNotification::RemoveNotificationByUniqeId(TeamActionResultNotifier::GetKey(JOIN_TEAM_RESULT::SUCCESS));
        MenuManager::ShowInfoBox(InfoBoxArgs::FromKeys("TEAM.ACCEPTED_TEAM.TITLE", "TEAM.ACCEPTED_TEAM.MESSAGE"));
    }
}

void TeamViewMenu::OnSendTeamAid(const SendTeamAidViewModel& answer) {
    // Only the rise that follows the player's own accepted help is that help's bonus.
    if (answer.result == SEND_TEAM_AID_RESULT::SUCCESS) chipsBeforeAid = Me().Chip();
}

void TeamViewMenu::OnRequestJoinButtonClick() {
    if (!teamInfo) return;
    TeamModel& team = teamInfo->team;
    // The checks run in order and the first that fails gives the one toast. A level equal to the
    // required one passes, while a member count equal to the capacity counts as full.
    if (Me().Level() < team.requiredLevel) return Toast("TEAM.INFO_PANEL_BUTTONS.NOT_ENOUGH_LEVEL");
    if (team.memberCount >= Config().capacity) return Toast("TEAM.INFO_PANEL_BUTTONS.TEAM_FULL");
    if (team.isJoinRequestAlreadySent) return Toast("TEAM.INFO_PANEL_BUTTONS.ALREADY_SENT");
    if (MyTeam().HasTeam()) return Toast("TEAM.INFO_PANEL_BUTTONS.ALREADY_IN_TEAM");
    // The mark and the button change before the server answers, so a second press cannot send
    // another request; OnJoinTeam undoes both on a refusal.
    team.isJoinRequestAlreadySent = true;
    requestJoinButton->SetInteractable(false);
    // Raised before sending, since OnJoinTeam ignores answers while it is down.
    isUserJoinTeamInProgress = true;
    JoinTeamRequest(args.TeamId, false).Send();
}

void TeamViewMenu::OnLeaveTeamButtonClick() {
    InfoBoxArgs box;
    box.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    box.SetTitleLanguageKey("TEAM.TEAM_VIEW.INFO_BOX.GENERAL_TITLE");
    box.SetMessageLanguageKey("TEAM.TEAM_VIEW.LEAVE_TEAM.MESSAGE");
    box.Image = Sprite(leaveTeamInfoBoxImage);
    box.IsCancelBtnEnable = true;
    box.IsCloseBtnEnable = true;
    box.ReverseButtonPositions = true;
    box.SetCancelBtnTextLanguageKey("PLAIN_TEXT.NO");
    box.cancelBtnColor = InfoBoxArgs::BTN_COLORS::GREEN;
    box.SetOkBtnTextLanguageKey("PLAIN_TEXT.LEAVE");
    box.okBtnColor = InfoBoxArgs::BTN_COLORS::RED;
    // The box may outlast the page, so the page is held weakly and nothing is sent once it is
    // gone. The flag goes up on confirming and not on opening the box, so a player who says no and
    // is later kicked still gets the notice.
    box.OkBtnClickAction = [page = QPointer(this)] {
        if (!page) return;
        page->isUserLeaveFromTeamInProgress = true;
        LeaveTeamRequest().Send();
    };
    MenuManager::ShowInfoBox(box);
}

void TeamViewMenu::OnJoinRequestsButtonClick() {
    if (!teamJoinRequestsPopover->IsOnScreen()) teamJoinRequestsPopover->Show();
}

void TeamViewMenu::OnChipsAidInfoToggleChanged(bool isOn) {
    chipsAidTooltip->setVisible(isOn);
}

void TeamViewMenu::OnChatButtonClick() {
    TeamChatTab::OpenTeamChat();
}

void TeamViewMenu::OnMissionsButtonClick() {
    ReturnPreviousMenu();
    MenuManager::NavigateTo(Menus::Missions);
}

void TeamViewMenu::OnEditTeamButtonClick() {
    // The form is filled from the fetched team, so the button does nothing until that has arrived.
    if (teamInfo) editTeamMenu->Show(teamInfo->team);
}

void TeamViewMenu::OnOtherTeamsButtonClick() {
    ReturnPreviousMenu();
    MenuManager::NavigateTo(Menus::TeamMenu, Menus::TeamView);
}

void TeamViewMenu::OnInfoBtnClicked() {
    infoPanel->Show();
}

void TeamViewMenu::OnTeamEventsButtonClicked() {
    // The page is not left first, unlike for the missions and the other teams. Coming back without
    // an argument keeps args, and OnAfterShow loads the same team again.
    MenuManager::NavigateTo(Menus::TeamEvents);
}

}  // namespace tessel::teams
