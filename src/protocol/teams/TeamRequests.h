#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"
#include "protocol/teams/TeamModel.h"
#include "protocol/teams/TeamResults.h"

namespace tessel {

/// Asks for a team with its members.
class GetTeamPeopleRequest : public AbstractSFSZoneRequest {
public:
    GetTeamPeopleRequest(int teamId, bool loadJoinRequests) : teamId(teamId), loadJoinRequests(loadJoinRequests) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_INFO_REQUEST; }
    SFSObject Params() const override { return {{"i", teamId}, {"r", loadJoinRequests}}; }

    int teamId;
    bool loadJoinRequests;
};

/// Searches teams; without a term the server suggests some.
class GetTeamsRequest : public AbstractSFSZoneRequest {
public:
    explicit GetTeamsRequest(QString searchTerm = {}) : searchTerm(std::move(searchTerm)) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_LIST_REQUEST; }
    SFSObject Params() const override { return searchTerm.isEmpty() ? SFSObject() : SFSObject{{"s", searchTerm}}; }

    QString searchTerm;
};

/// Founds a team.
class CreateTeamRequest : public AbstractSFSZoneRequest {
public:
    explicit CreateTeamRequest(TeamModel team) : team(std::move(team)) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_CREATE_REQUEST; }
    SFSObject Params() const override { return team.toSFSObject(); }

    TeamModel team;
};

/// Changes the player's team.
class EditTeamRequest : public AbstractSFSZoneRequest {
public:
    explicit EditTeamRequest(TeamModel team) : team(std::move(team)) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_EDIT_REQUEST; }
    SFSObject Params() const override { return team.toSFSObject(); }

    TeamModel team;
};

/// Joins a team, or asks to; with id 0 the server picks one.
class JoinTeamRequest : public AbstractSFSZoneRequest {
public:
    JoinTeamRequest(int teamId, bool clientUsage) : teamId(teamId), clientUsage(clientUsage) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_JOIN_REQUEST; }
    SFSObject Params() const override { return teamId == 0 ? SFSObject() : SFSObject{{"t", teamId}}; }

    int teamId;
    /// For the echo's listeners only.
    bool clientUsage;
};

/// Leaves the player's team.
class LeaveTeamRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::TEAM_LEAVE_REQUEST; }
};

/// Removes a member.
class KickFromTeamRequest : public AbstractSFSZoneRequest {
public:
    explicit KickFromTeamRequest(int kickUserId) : kickUserId(kickUserId) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_KICK_REQUEST; }
    SFSObject Params() const override { return {{"u", kickUserId}}; }

    int kickUserId;
};

/// Promotes or demotes a member.
class SetTeamRoleRequest : public AbstractSFSZoneRequest {
public:
    SetTeamRoleRequest(int userId, TEAM_ROLE role) : updatedUserId(userId), updatedUserRole(role) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_SET_ROLE_REQUEST; }
    SFSObject Params() const override { return {{"u", updatedUserId}, {"r", int(updatedUserRole)}}; }

    int updatedUserId;
    TEAM_ROLE updatedUserRole;
};

/// Answers a join request.
class SetTeamRequest : public AbstractSFSZoneRequest {
public:
    SetTeamRequest(int requestId, TEAM_REQUEST_RESPONSE response) : requestId(requestId), response(response) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_JOIN_RESULT_REQUEST; }
    SFSObject Params() const override { return {{"p", requestId}, {"r", int(response)}}; }

    int requestId;
    TEAM_REQUEST_RESPONSE response;
};

/// Invites a player to the player's team.
class InviteToTeamRequest : public AbstractSFSZoneRequest {
public:
    explicit InviteToTeamRequest(int userIdToInvite) : userIdToInvite(userIdToInvite) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_INVITE_REQUEST; }
    SFSObject Params() const override { return userIdToInvite == 0 ? SFSObject() : SFSObject{{"i", userIdToInvite}}; }

    int userIdToInvite;
};

/// Declines an invitation.
class RejectTeamInviteRequest : public AbstractSFSZoneRequest {
public:
    RejectTeamInviteRequest(int requestId, int teamId) : requestId(requestId), teamId(teamId) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_INVITE_REJECT; }
    SFSObject Params() const override { return {{"r", requestId}}; }

    int requestId;
    /// For the echo's listeners only.
    int teamId;
};

/// Asks the team for chips.
class CreateTeamAidRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::TEAM_CREATE_AID_REQUEST; }
};

/// Helps the member who asked for chips.
class SendChipAidRequest : public AbstractSFSZoneRequest {
public:
    explicit SendChipAidRequest(int dbId) : dbId(dbId) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_SEND_AID_REQUEST; }
    SFSObject Params() const override { return {{"i", dbId}}; }

    int dbId;
};

/// Asks for the team's chat so far.
class TeamChatHistoryRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::TEAM_LOAD_CHAT_REQUEST; }
};

/// Says something to the team. It comes back to every member, the sender included.
class TeamMessageRequest : public AbstractSFSZoneRequest {
public:
    explicit TeamMessageRequest(QString message) : message(std::move(message)) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_MESSAGE_REQUEST; }
    SFSObject Params() const override { return {{"m", message}}; }

    QString message;
};

/// Marks the team's chat as read.
class TeamMessageSeenRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::TEAM_MESSAGE_SEEN_REQUEST; }
};

/// Asks for a page of the battle ranking.
class TeamBattleBoardRequest : public AbstractSFSZoneRequest {
public:
    TeamBattleBoardRequest(int page, int pageSize) : page(page), pageSize(pageSize) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_BATTLE_BOARD_REQUEST; }
    SFSObject Params() const override { return {{"p", page}, {"c", pageSize}}; }

    int page;
    int pageSize;
};

/// Asks how many cups each member has collected.
class TeamChestProgressRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::TEAM_CHEST_PROGRESS_REQUEST; }
};

/// Claims a chest that the team has reached.
class TeamChestClaimRequest : public AbstractSFSZoneRequest {
public:
    explicit TeamChestClaimRequest(int chestId) : chestId(chestId) {}
    QString CMD() const override { return ServerZoneCmds::TEAM_CHEST_CLAIM_REQUEST; }
    SFSObject Params() const override { return {{"c", chestId}}; }

    int chestId;
};

/// Changes the count of pending invitations. A local event in the shape of a request: only its echo runs.
class UpdateTeamInviteNotificationRequest : public AbstractSFSZoneRequest {
public:
    explicit UpdateTeamInviteNotificationRequest(int increment) : increment(increment) {}
    QString CMD() const override { return ServerZoneCmds::UPDATE_TEAM_INVITE_NOTIFICATIONS; }
    SFSObject Params() const override { return {{"i", increment}}; }

    bool Send() override {
        FireObserverToSend();
        return false;
    }

    int increment;
};

}  // namespace tessel
