/*
 * Turns the server's answers to team actions into typed results. BaseOfTeamActResult casts the
 * number under "r" to the enum of its action, so most answers only have to name that enum. A
 * derived answer with more fields overrides Parse and must call the base version, or its result is
 * never read. The numbers are wire values and have to be read through the right enum: 3 is
 * INSUFFICIENT_BALANCE when creating a team but NO_TEAM when joining one.
 */
#pragma once

#include "net/ServerResponse.h"

namespace tessel {

// Several of these skip 2, as the server does.
NAMED_ENUM(CREATE_TEAM_RESULT, SUCCESS = 0, FAIL = 1, DUPLICATE_NAME = 2, INSUFFICIENT_BALANCE = 3,
           REQUIRED_LEVEL_FAIL = 4, HAS_NOT_PERMISSION = 5, NO_CHANGE = 6, TOO_SHORT_NAME = 7);
NAMED_ENUM(EDIT_TEAM_RESULT, SUCCESS = 0, FAIL = 1, DUPLICATE_NAME = 2, INSUFFICIENT_BALANCE = 3,
           REQUIRED_LEVEL_FAIL = 4, HAS_NOT_PERMISSION = 5, NO_CHANGE = 6, TOO_SHORT_NAME = 7);
NAMED_ENUM(JOIN_TEAM_RESULT, SUCCESS = 0, FAIL = 1, NO_TEAM = 3, TEAM_FULL = 4, ALREADY_SENT = 5,
           REQUIRED_LEVEL_FAIL = 6);
NAMED_ENUM(LEAVE_TEAM_RESULT, SUCCESS = 0, FAIL = 1);
NAMED_ENUM(KICK_FROM_TEAM_RESULT, SUCCESS = 0, FAIL = 1, NOT_PERMISSION = 3);
NAMED_ENUM(SET_TEAM_ROLE_RESULT, SUCCESS = 0, FAIL = 1, NOT_PERMISSION = 3, OUT_OF_CAPACITY = 4);
NAMED_ENUM(TEAM_REQUEST_RESULT, SUCCESS = 0, FAIL = 1, NOT_PERMISSION = 3, TEAM_FULL = 4, ALREADY_RESPONDED = 5,
           USER_IN_TEAM = 6);
/// A leader's answer to a join request.
NAMED_ENUM(TEAM_REQUEST_RESPONSE, PENDING = 0, ACCEPTED = 1, DECLINED = 2, EXPIRED = 3);
NAMED_ENUM(INVITE_TEAM_RESULT, SUCCESS = 0, FAIL = 1, ALREADY_IN_TEAM = 2, ALREADY_REQUESTED = 3);
NAMED_ENUM(CREATE_TEAM_AID_RESULT, SUCCESS = 0, FAIL = 1, TIME_FAIL = 3, NOT_ACTIVE = 4);
NAMED_ENUM(SEND_TEAM_AID_RESULT, SUCCESS = 0, FAIL = 1, INVALID_AID = 3, AID_FULL = 4, ALREADY_SENT = 5,
           NOT_ACTIVE = 6);
NAMED_ENUM(TeamChestClaimResultCode, SUCCESS = 0, FAIL = 1, ALREADY_COLLECTED = 2, INSUFFICIENT_CUP = 3);

/// An answer that is little more than its result code.
template <class Result>
class BaseOfTeamActResult : public ServerResponse {
public:
    // Zero until Parse has run, which equals SUCCESS in these enums, so it says nothing before an
    // answer is parsed.
    Result result{};

protected:
    // The cast checks nothing: a number that the enum does not name, such as 2 for
    // JOIN_TEAM_RESULT, equals none of its enumerators.
    void Parse(const SFSObject& data) override { result = Result(data.Get<int>("r")); }
};

class CreateTeamViewModel : public BaseOfTeamActResult<CREATE_TEAM_RESULT> {};
class EditTeamViewModel : public BaseOfTeamActResult<EDIT_TEAM_RESULT> {};
class JoinTeamViewModel : public BaseOfTeamActResult<JOIN_TEAM_RESULT> {};
class LeaveTeamViewModel : public BaseOfTeamActResult<LEAVE_TEAM_RESULT> {};
class KickFromTeamViewModel : public BaseOfTeamActResult<KICK_FROM_TEAM_RESULT> {};
class SetTeamRoleViewModel : public BaseOfTeamActResult<SET_TEAM_ROLE_RESULT> {};
class InviteToTeamViewModel : public BaseOfTeamActResult<INVITE_TEAM_RESULT> {};
class CreateTeamAidViewModel : public BaseOfTeamActResult<CREATE_TEAM_AID_RESULT> {};

/// How answering a join request went.
class SetTeamRequestViewModel : public BaseOfTeamActResult<TEAM_REQUEST_RESULT> {
public:
    int requestId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// How helping a team mate went.
class SendTeamAidViewModel : public BaseOfTeamActResult<SEND_TEAM_AID_RESULT> {
public:
    // Empty when the answer leaves the flag out, which keeps "not told" apart from an explicit
    // false.
    std::optional<bool> availableToSend;

private:
    void Parse(const SFSObject& data) override;
};

/// How claiming a chest went.
class TeamChestClaimResponse : public ServerResponse {
public:
    int chestId = 0;
    TeamChestClaimResultCode resultCode{};

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
