#pragma once

#include <QDate>

#include "app/vocabulary/Games.h"
#include "protocol/rewards/RewardClaims.h"

namespace tessel {

class BaseMission;
enum class MATCH_STATE;

/// A place won on a leaderboard.
class LeaderboardRewardDetails : public BaseOfRewardDetails {
public:
    explicit LeaderboardRewardDetails(const SFSObject& data);

    const QDate& LeaderboardDate() const { return leaderboardDate; }
    int Place() const { return place; }
    LEADERBOARD_TYPES Type() const { return type; }

private:
    QDate leaderboardDate;
    int place = 0;
    LEADERBOARD_TYPES type{};
};

/// Who installed the app with the player's code.
class InviteCodeRewardDetails : public BaseOfRewardDetails {
public:
    explicit InviteCodeRewardDetails(const SFSObject& data);

    const QString& InstalledUserName() const { return installedUserName; }

private:
    QString installedUserName;
};

/// The match of a bet that was won or refunded.
class FootballBetsRewardDetails : public BaseOfRewardDetails {
public:
    explicit FootballBetsRewardDetails(const SFSObject& data);

    int MatchID() const { return matchID; }
    const QString& HomeClubName() const { return homeClubName; }
    const QString& AwayClubName() const { return awayClubName; }
    const QString& HomeKit() const { return homeKit; }
    const QString& AwayKit() const { return awayKit; }
    int HomeScore() const { return homeScore; }
    int AwayScore() const { return awayScore; }
    MATCH_STATE MatchState() const { return matchState; }

private:
    int matchID = 0;
    QString homeClubName;
    QString awayClubName;
    QString homeKit;
    QString awayKit;
    int homeScore = 0;
    int awayScore = 0;
    MATCH_STATE matchState{};
};

/// The step from one level to the next.
class LevelUpRewardDetails : public BaseOfRewardDetails {
public:
    explicit LevelUpRewardDetails(const SFSObject& data);

    int OldLevel() const { return oldLevel; }
    int NewLevel() const { return newLevel; }
    /// Set when the reward arrives during this sign-in, cleared by the screen that celebrates it.
    bool CanShow() const { return canShow; }
    void SetCanShow(bool value) { canShow = value; }

private:
    int oldLevel = 0;
    int newLevel = 0;
    bool canShow = false;
};

/// The day of the welcome-back series.
class RewelcomeRewardDetails : public BaseOfRewardDetails {
public:
    explicit RewelcomeRewardDetails(const SFSObject& data);

    int Day() const { return day; }

private:
    int day = 0;
};

/// The mission that was completed.
class MissionRewardDetails : public BaseOfRewardDetails {
public:
    explicit MissionRewardDetails(const SFSObject& data);

    /// Null for a kind of mission that this version does not know. The reward can still be collected.
    const std::shared_ptr<BaseMission>& Mission() const { return mission; }
    int Id() const { return id; }
    QString GetDescription() const;

private:
    std::shared_ptr<BaseMission> mission;
    int id = 0;
};

/// The buddy who sent the chips.
class SendChipRewardDetails : public BaseOfRewardDetails {
public:
    explicit SendChipRewardDetails(const SFSObject& data) : userId(data.Get<int>("uid")) {}

    int UserId() const { return userId; }

private:
    int userId = 0;
};

/// Chips that team mates gave.
class TeamAidRewardDetails : public BaseOfRewardDetails {
public:
    explicit TeamAidRewardDetails(const SFSObject& data)
        : userId(data.Get<int>("u")), collectedCount(data.Get<int>("c")) {}

    int UserId() const { return userId; }
    int CollectedCount() const { return collectedCount; }

private:
    int userId = 0;
    int collectedCount = 0;
};

/// A rank in a team battle or a chest event.
class TeamEventRewardDetails : public BaseOfRewardDetails {
public:
    explicit TeamEventRewardDetails(const SFSObject& data);

    int Rank() const { return rank; }
    const QDate& Date() const { return date; }

private:
    int rank = 0;
    QDate date;
};

}  // namespace tessel
