#pragma once

#include <QDateTime>

#include "net/ServerResponse.h"
#include "protocol/teams/TeamModel.h"

namespace tessel {

/// One member of a team.
class TeamPerson : public ServerResponse {
public:
    /// Epoch milliseconds; now for a member who is online.
    qint64 LastOnline() const;
    void SetLastOnline(qint64 epochMs) { lastOnline = epochMs; }

    int dbId = 0;
    QString photoUrl;
    QString name;
    QString badge;
    int level = 0;
    TEAM_ROLE role = TEAM_ROLE::MEMBER;
    qint64 chipAid = 0;
    /// 0 when unranked.
    int cupRank = 0;
    int collectedCupCount = 0;
    std::optional<bool> isOnline;

private:
    void Parse(const SFSObject& data) override;

    qint64 lastOnline = 0;
};

/// Someone who asks to join the player's team.
class TeamJoinRequestedPerson : public ServerResponse {
public:
    int dbId = 0;
    QString photoUrl;
    QString name;
    int level = 0;
    qint64 chip = 0;
    int requestId = 0;
    /// Local time.
    QDateTime requestSendDate;
    /// Known on this device only.
    bool isAnswered = false;

private:
    void Parse(const SFSObject& data) override;
};

/// Shared, so that an answer shows in every list that holds the request.
using TeamJoinRequests = std::vector<std::shared_ptr<TeamJoinRequestedPerson>>;

/// A team with its members and, for its leaders, who wants to join.
class GetTeamPeopleViewModel : public ServerResponse {
public:
    TeamViewType MyRole() const;

    bool isSuccess = false;
    TeamModel team;
    std::vector<TeamPerson> teamPeople;
    TeamJoinRequests joinRequests;

private:
    void Parse(const SFSObject& data) override;
};

/// The teams that a search found.
class GetTeamsViewModel : public ServerResponse {
public:
    bool isSuccess = false;
    std::vector<TeamModel> teams;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
