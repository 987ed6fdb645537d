/*
 * Keeps the player's team state current from hub events. The constructor subscribes, reads the
 * membership from the player's own variables and clears the rest if there is no team; a later
 * change of the team variable repeats the read and the check. Chat lines and new aid entries go
 * into the chat object and raise the unread count, which lives in the account's config rather than
 * here. Join requests are replaced by a member fetch for the player's team and marked as answered
 * by request id.
 */
#include "protocol/teams/TeamViewModel.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "net/SFSUtils.h"
#include "net/UserVariableUtils.h"
#include "protocol/common/SignedIn.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamInviteNotifications.h"
#include "protocol/teams/TeamRequests.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

// Empty while disconnected or without an own user, which Refresh then reads as team 0 and
// NOT_MEMBER.
SFSObject OwnMembership() {
    const sfs::UserPtr me = EngineSmartFoxManager::MySelf();
    if (!EngineSmartFoxManager::IsConnected() || !me) return {};
    return UserVariableUtils::TryToGetOrDefault<SFSObject>(me, UserVariableNames::TEAM_OBJECT);
}

void CloseTeamScreens() {
    constexpr Menus teamScreens[] = {Menus::TeamView, Menus::TeamMenu};
    bool wasShowing = false;
    for (const Menus menu : teamScreens) {
        if (!MenuManager::IsMenuShowing(menu)) continue;
        // Going back, rather than only hiding, leaves the player on the screen they came from.
        MenuManager::GetMenu(menu)->ReturnPreviousMenu();
        wasShowing = true;
    }
    // Shown after the loop, so that the player sees one message even if both screens were open.
    if (wasShowing) MenuManager::ShowInfoBox(InfoBoxArgs::FromKeys("TEAM.DISABLED.TITLE", "TEAM.DISABLED.MESSAGE"));
    // This pass also covers screens that were not showing, for which there may be no menu object,
    // hence the null check.
    for (const Menus menu : teamScreens) {
        if (BaseOfMenu* screen = MenuManager::GetMenu(menu)) MenuManager::RemoveMenu(screen);
    }
}

}  // namespace

TeamViewModel::TeamViewModel(TeamConfigViewModel& config) : config(config) {
    Subscribe();
    // Subscribing tells nothing about a membership that is already set, so it is read once here;
    // HasTeam below depends on it.
    Refresh();
    // A member keeps the unread count that came with the account.
    if (!HasTeam()) Clear();
}

// AddToFirst puts a handler ahead of the others, so that they read updated state. Fetched members
// and joins use plain Add and take their ordinary turn.
void TeamViewModel::Subscribe() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.AddToFirst(hub.OnTeamConfigReceived, this, &TeamViewModel::OnConfigPushed);
    listening.AddToFirst(hub.OnUserVariablesUpdate, this, &TeamViewModel::OnUserVariablesUpdate);
    listening.AddToFirst(hub.OnTeamChat, this, &TeamViewModel::OnHistory);
    listening.AddToFirst(hub.OnStandaloneTeamChat, this, &TeamViewModel::OnChatLine);
    listening.AddToFirst(hub.OnStandaloneTeamAid, this, &TeamViewModel::OnAid);
    listening.AddToFirst(hub.OnTeamMessageSeen, this, &TeamViewModel::MarkChatRead);
    listening.Add(hub.OnTeamMembersFetched, this, &TeamViewModel::OnMembersFetched);
    listening.AddToFirst(hub.OnStandaloneJoinRequest, this, &TeamViewModel::OnJoinRequest);
    listening.AddToFirst(hub.OnSetTeam, this, &TeamViewModel::OnJoinRequestResult);
    listening.AddToFirst(hub.OnSetTeamRequest, this, &TeamViewModel::OnJoinRequestAnswerSent);
    listening.AddToFirst(hub.OnInviteToTeamRequest, this, &TeamViewModel::OnInvitationSent);
    listening.Add(hub.OnJoinTeam, this, &TeamViewModel::OnJoinTeam);
}

void TeamViewModel::Refresh() {
    const SFSObject membership = OwnMembership();
    teamId = ReadOr(membership, UserVariableNames::TEAM_ID, 0);
    teamRole = TEAM_ROLE(ReadOr(membership, UserVariableNames::TEAM_ROLE, int(TEAM_ROLE::NOT_MEMBER)));
}

void TeamViewModel::Clear() {
    MarkChatRead();
    // A new object rather than an emptied one: whoever still holds the old chat keeps its
    // messages.
    chat = std::make_shared<SetTeamChatViewModel>();
    joinRequests.clear();
}

int TeamViewModel::NotificationCount() const {
    return config.notificationCount;
}

void TeamViewModel::OnConfigPushed(const TeamConfigViewModel& pushed) {
    // Only switching teams off is handled; a push that says they are active changes nothing here.
    if (pushed.isTeamActive) return;
    CloseTeamScreens();
    config.isTeamActive = false;
}

void TeamViewModel::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.user->IsItMe() || !update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) return;
    Refresh();
    if (!HasTeam()) Clear();
}

void TeamViewModel::OnChatLine(const std::shared_ptr<TeamChatViewModel>& line) {
    if (!line->isChatItem) return;
    chat->messages.push_back(line);
    // The player's own line comes back from the server too. It is stored above but does not count
    // as unread.
    if (line->userId == SignedIn::DbId()) return;
    isThereAnyNewMessage = true;
    ++config.notificationCount;
}

// Adds an entry only for a user who has none. For a known user, a finish date marks a new request,
// which replaces the old object; without one the aid is an update, synced into the stored object
// so that its holders see the change.
void TeamViewModel::OnAid(const std::shared_ptr<TeamAidViewModel>& aid) {
    const auto stored = std::ranges::find(chat->aids, aid->userId, &TeamAidViewModel::userId);
    const bool isFreshRequest = aid->finishDateMs.has_value();
    if (stored == chat->aids.end()) {
        AddAid(aid);
    } else if (isFreshRequest) {
        *stored = aid;
    } else {
        (*stored)->Sync(*aid);
    }
    // Applies to added, replaced and synced entries alike; an update without a finish date leaves
    // the known time alone.
    if (aid->IsItMe() && aid->finishDateMs) config.aidFinishTime = *aid->finishDateMs;
}

void TeamViewModel::AddAid(const std::shared_ptr<TeamAidViewModel>& aid) {
    chat->aids.push_back(aid);
    ++config.notificationCount;
    if (!aid->IsItMe()) isThereAnyNewMessage = true;
}

// Flag and count must be reset together, because AnyNewMessage stays true while either is set.
void TeamViewModel::MarkChatRead() {
    isThereAnyNewMessage = false;
    config.notificationCount = 0;
}

void TeamViewModel::OnMembersFetched(const GetTeamPeopleViewModel& answer) {
    // The fetch may be for another team, whose requests must not replace those of the player's
    // own.
    if (answer.team.id == teamId) joinRequests = answer.joinRequests;
}

void TeamViewModel::OnJoinRequestResult(const SetTeamRequestViewModel& answer) {
    if (answer.result == TEAM_REQUEST_RESULT::SUCCESS) MarkAnswered(answer.requestId);
}

// Marks the request on sending, without waiting for the server; a successful result later sets the
// same flag again.
void TeamViewModel::OnJoinRequestAnswerSent(const SetTeamRequest& request) {
    MarkAnswered(request.requestId);
}

void TeamViewModel::OnInvitationSent(const InviteToTeamRequest& request) {
    const auto asked = std::ranges::find(joinRequests, request.userIdToInvite, &TeamJoinRequestedPerson::dbId);
    // Inviting someone who has asked to join also answers their request. If nobody matches, 0 is
    // passed on, and MarkAnswered ignores an id it cannot find.
    MarkAnswered(asked == joinRequests.end() ? 0 : (*asked)->requestId);
}

void TeamViewModel::MarkAnswered(int requestId) {
    const auto request = std::ranges::find(joinRequests, requestId, &TeamJoinRequestedPerson::requestId);
    if (request != joinRequests.end()) (*request)->isAnswered = true;
}

void TeamViewModel::OnJoinTeam(const JoinTeamViewModel& answer) {
    const auto notifications = GameManager::Notifications();
    if (answer.result != JOIN_TEAM_RESULT::SUCCESS || !notifications) return;
    // The increment is the negated count: 3 open invitations give -3, which cancels them all.
    UpdateTeamInviteNotificationRequest(-notifications->TeamInvite().InviteCount()).Send();
}

}  // namespace tessel
