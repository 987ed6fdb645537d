#pragma once

#include <QDateTime>

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/teams/TeamModel.h"

namespace tessel {

class TesselBuddy;

NAMED_ENUM(USER_PROFILE_RESPONSE_STATUS, SUCCESS = 0, NOT_EXIST = 1);

/// Asks for a player's profile.
class GetUserProfileRequest : public AbstractSFSZoneRequest {
public:
    explicit GetUserProfileRequest(int dbId) : dbId(dbId) {}
    QString CMD() const override { return ServerZoneCmds::GET_USER_PROFILE; }
    SFSObject Params() const override { return {{"dbId", dbId}}; }

    int dbId;
};

/// One player's profile. Unless the status is SUCCESS, everything else stays at zero.
class SetUserProfileViewModel : public ServerResponse {
public:
    SetUserProfileViewModel() = default;
    /// Just the id and the photo.
    explicit SetUserProfileViewModel(const TesselBuddy& buddy);

    /// Nothing for a guest or an unranked player.
    std::optional<qint64> TodayLeadeboardRank() const;
    bool IsFriendRequestReceived() const { return buddyRequestId > 0; }
    bool IsBlocked() const;
    bool IsBuddy() const;
    int WinRatePercentage() const { return PercentOfGames(gamesWon); }
    int GamesComplationPercentage() const { return PercentOfGames(gamesCompleted); }
    bool HasTeam() const { return teamId > 0; }

    USER_PROFILE_RESPONSE_STATUS status = USER_PROFILE_RESPONSE_STATUS::SUCCESS;
    int dbId = 0;
    QString name;
    QString photoUrl;
    QString displayBadge;
    int level = 0;
    int horoscope = 0;
    int age = 0;
    QString location;
    bool isGuest = false;
    /// The first sign-in, in UTC.
    QDateTime entranceDate;
    qint64 muted = 0;

    qint64 chip = 0;
    qint64 dailyCoin = 0;
    qint64 biggestAmount = 0;
    qint64 tesselMoney = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int gamesCompleted = 0;
    int totalJackpot = 0;
    /// The number of a GAME_TYPES member.
    int favoriteGame = 0;
    /// True for a win.
    std::vector<bool> lastGames;

    bool isItMe = false;
    bool isFriendRequestSent = false;
    /// This player's pending friend request to me.
    int buddyRequestId = 0;
    bool isTeamInviteSent = false;

    int teamId = 0;
    QString teamName;
    QString teamLogo;
    /// Means nothing without a team.
    TEAM_ROLE teamRole{};
    int collectedCup = 0;

private:
    void Parse(const SFSObject& data) override;
    void ParseIdentity(const SFSObject& data);
    void ParseRecord(const SFSObject& data);
    void ParseRelation(const SFSObject& data);
    void ParseTeam(const SFSObject& data);
    int PercentOfGames(int count) const;

    qint64 todayLeadeboardRank = 0;
};

/// Asks for the player's statistics beside another's.
class GetProfileComparisonRequest : public AbstractSFSZoneRequest {
public:
    explicit GetProfileComparisonRequest(int dbId) : dbId(dbId) {}
    QString CMD() const override { return ServerZoneCmds::PROFILE_COMPARISON; }
    SFSObject Params() const override { return {{"dbId", dbId}}; }

    int dbId;
};

/// Two profiles to compare.
class GetProfileComparisonResponse : public ServerResponse {
public:
    SetUserProfileViewModel my;
    SetUserProfileViewModel other;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
