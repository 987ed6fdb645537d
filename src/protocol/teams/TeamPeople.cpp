/*
 * Reads team members, join requests, a team's page and team lists, and decides which view of a
 * team the player gets. Most fields of a person have a fallback, so a sparse entry still gives a
 * usable row.
 */
#include "protocol/teams/TeamPeople.h"

#include "app/utils/DateUtils.h"
#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

qint64 TeamPerson::LastOnline() const {
    // Someone online was last seen now, by the server's clock. A missing flag counts as offline.
    return isOnline.value_or(false) ? SignedIn::ServerTime() : lastOnline;
}

void TeamPerson::Parse(const SFSObject& data) {
    dbId = ReadOr(data, "i", 0);
    photoUrl = ReadOr<QString>(data, "pp");
    name = ReadOr<QString>(data, "n");
    badge = ReadOr<QString>(data, "b");
    level = ReadOr(data, "lv", 1);
    // The fallback is cast to int because the role travels as a number.
    role = TEAM_ROLE(ReadOr(data, "r", int(TEAM_ROLE::MEMBER)));
    chipAid = ReadOr<qint64>(data, "a");
    cupRank = ReadOr(data, "cr", 0);
    collectedCupCount = ReadOr(data, "cc", 0);
    lastOnline = data.Get<qint64>("l");
    isOnline = data.Find<bool>("o");
}

// The keys differ from those of TeamPerson: "l" is the level here but the last time online there,
// and "r" is the request's id, not a role.
void TeamJoinRequestedPerson::Parse(const SFSObject& data) {
    dbId = ReadOr(data, "i", 0);
    photoUrl = ReadOr<QString>(data, "u");
    name = ReadOr<QString>(data, "n");
    level = ReadOr(data, "l", 1);
    chip = ReadOr<qint64>(data, "c");
    requestId = ReadOr(data, "r", 0);
    requestSendDate = DateUtils::MillisecondToLocalTime(ReadOr<qint64>(data, "d"));
}

TeamViewType GetTeamPeopleViewModel::MyRole() const {
    // The signed-in role belongs to the player's own team. Without this test a leader would get
    // the leader's view of every other team.
    if (team.id != SignedIn::TeamId()) return TeamViewType::NOT_MEMBER;
    switch (SignedIn::TeamRole()) {
        case TEAM_ROLE::LEADER: return TeamViewType::LEADER;
        case TEAM_ROLE::CO_LEADER: return TeamViewType::COLEADER;
        case TEAM_ROLE::MEMBER: return TeamViewType::MEMBER;
        // The two enums number NOT_MEMBER differently, -1 and 3, so a plain cast would not do.
        default: return TeamViewType::NOT_MEMBER;
    }
}

void GetTeamPeopleViewModel::Parse(const SFSObject& data) {
    isSuccess = data.Get<bool>("s");
    // After a failure a fresh object keeps a team with id 0 and empty lists.
    if (!isSuccess) return;
    team = TeamModel(data.Require<SFSObject>("t"));
    teamPeople = SFSUtils::GetArray(data.Get<SFSArray>("p"), ParseAs<TeamPerson>);
    joinRequests = SFSUtils::GetArray(data.Get<SFSArray>("r"), MakeResponse<TeamJoinRequestedPerson, SFSObject>);
}

void GetTeamsViewModel::Parse(const SFSObject& data) {
    isSuccess = data.Get<bool>("s");
    // The list is read whatever the flag says. The lambda is needed because a constructor cannot
    // be passed as a function.
    teams = SFSUtils::GetArray(data.Get<SFSArray>("t"), [](const SFSObject& team) { return TeamModel(team); });
}

}  // namespace tessel
