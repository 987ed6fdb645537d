/*
 * Ties the team commands to the events of the observer, in one table for answers and one for
 * echoes. Each table is a function handed to a static CommandFamily object. Nothing refers to
 * these objects by name: constructing them at program start is their whole effect, so a linker may
 * drop them if this code is moved into a static library.
 */
#include "net/CommandRegistry.h"
#include "protocol/teams/TeamChatMessages.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamEventBoards.h"
#include "protocol/teams/TeamRequests.h"

namespace tessel {
namespace {

using namespace ServerZoneCmds;

// The registry and the hub come in as arguments, so the function itself does not depend on the
// order in which globals are constructed.
const CommandFamily teamAnswers([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(TEAM_CONFIG_RESPONSE, hub.OnTeamConfigReceived);
    commands.AddResponse(TEAM_LIST_RESPONSE, hub.OnGetTeams);
    commands.AddResponse(TEAM_INFO_RESPONSE, hub.OnTeamMembersFetched);
    commands.AddResponse(TEAM_EDIT_RESPONSE, hub.OnEditTeam);
    commands.AddResponse(TEAM_SET_ROLE_RESPONSE, hub.OnTeamRole);
    commands.AddResponse(TEAM_CREATE_RESPONSE, hub.OnCreateTeam);
    // Easily confused with TEAM_JOIN_RESPONSE below, which has its own event, OnJoinTeam.
    commands.AddResponse(TEAM_JOIN_RESULT_RESPONSE, hub.OnSetTeam);
    commands.AddResponse(TEAM_KICK_RESPONSE, hub.OnKickFromTeam);
    commands.AddResponse(TEAM_LOAD_CHAT_RESPONSE, hub.OnTeamChat);
    commands.AddResponse(TEAM_SEND_AID_RESPONSE, hub.OnSendTeamAid);
    commands.AddResponse(TEAM_CREATE_AID_RESPONSE, hub.OnCreateTeamAid);
    commands.AddResponse(TEAM_JOIN_RESPONSE, hub.OnJoinTeam);
    commands.AddResponse(TEAM_LEAVE_RESPONSE, hub.OnLeaveFromTeam);
    // This and the next two commands have Standalone events, apart from OnTeamChat. A screen that
    // follows the chat live has to listen to these as well.
    commands.AddResponse(TEAM_MESSAGE_RESPONSE, hub.OnStandaloneTeamChat);
    commands.AddResponse(TEAM_AID_RESPONSE, hub.OnStandaloneTeamAid);
    commands.AddResponse(TEAM_JOIN_REQUEST_RESPONSE, hub.OnStandaloneJoinRequest);
    commands.AddResponse(TEAM_BATTLE_BOARD_RESPONSE, hub.OnSetTeamBattle);
    commands.AddResponse(TEAM_CHEST_CLAIM_RESPONSE, hub.OnTeamChestClaim);
    commands.AddResponse(TEAM_CHEST_PROGRESS_RESPONSE, hub.OnTeamChestProgress);
    commands.AddResponse(TEAM_INVITE_RESPONSE, hub.OnInviteToTeam);
});

const CommandFamily teamEchoes([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEcho(TEAM_MESSAGE_SEEN_REQUEST, hub.OnTeamMessageSeen);
    // The request and its response have separate events: OnSetTeamRequest here, OnSetTeam in the
    // table above.
    commands.AddEcho(TEAM_JOIN_RESULT_REQUEST, hub.OnSetTeamRequest);
    commands.AddEcho(TEAM_INVITE_REJECT, hub.OnRejectTeamInviteRequest);
    commands.AddEcho(TEAM_JOIN_REQUEST, hub.OnJoinTeamRequest);
    commands.AddEcho(TEAM_INVITE_REQUEST, hub.OnInviteToTeamRequest);
    // TeamInviteNotifications listens to this event and adds the increment to its count.
    commands.AddEcho(UPDATE_TEAM_INVITE_NOTIFICATIONS, hub.OnUpdateTeamInviteNotification);
});

}  // namespace
}  // namespace tessel
