/*
 * Builds the details of each kind of reward from the "details" object that ReadDetails() passes
 * on. Most fields fall back to a default when their key is missing, but a date must be valid or
 * the constructor throws.
 */
#include "protocol/rewards/RewardDetails.h"

#include "net/SFSUtils.h"
#include "platform/system/Error.h"
#include "protocol/missions/MissionFactory.h"

namespace tessel {
namespace {

// Expects eight digits, year first, without separators. A missing key yields an empty string,
// which is no valid date and throws as well.
QDate ReadDate(const SFSObject& data, const char* key) {
    const QDate date = QDate::fromString(ReadOr(data, key, ""), "yyyyMMdd");
    if (!date.isValid()) throw Error(QString("\"%1\" is not a date").arg(key));
    return date;
}

}  // namespace

// A missing place is read as 1, and a missing type as 0.
LeaderboardRewardDetails::LeaderboardRewardDetails(const SFSObject& data)
    : leaderboardDate(ReadDate(data, "leaderboardDate")),
      place(ReadOr(data, "place", 1)),
      type(LEADERBOARD_TYPES(ReadOr(data, "type", 0))) {}

InviteCodeRewardDetails::InviteCodeRewardDetails(const SFSObject& data)
    : installedUserName(ReadOr(data, "installedUserName", "")) {}

FootballBetsRewardDetails::FootballBetsRewardDetails(const SFSObject& data)
    : matchID(ReadOr(data, "matchId", 0)),
      homeClubName(ReadOr(data, "homeClubName", "")),
      awayClubName(ReadOr(data, "awayClubName", "")),
      homeKit(ReadOr(data, "homeKit", "")),
      awayKit(ReadOr(data, "awayKit", "")),
      homeScore(ReadOr(data, "homeScore", 0)),
      awayScore(ReadOr(data, "awayScore", 0)),
      matchState(MATCH_STATE(ReadOr(data, "matchStatus", 0))) {}

LevelUpRewardDetails::LevelUpRewardDetails(const SFSObject& data)
    : oldLevel(ReadOr(data, "oldLevel", 0)), newLevel(ReadOr(data, "newLevel", 0)) {}

RewelcomeRewardDetails::RewelcomeRewardDetails(const SFSObject& data) : day(ReadOr(data, "dayNumber", 0)) {}

MissionRewardDetails::MissionRewardDetails(const SFSObject& data) {
    const auto missionData = data.Require<SFSObject>("mission");
    // May give null for an unknown kind. The id is therefore read from the raw data and not from
    // the mission.
    mission = MissionFactory::CreateKnownMission(missionData);
    id = ReadOr(missionData, "id", 0);
}

QString MissionRewardDetails::GetDescription() const {
    // An unknown mission has an empty description, so callers need no null check of their own.
    return mission ? mission->Description() : QString();
}

// Serves both TEAM_BATTLE and TEAM_CHEST; the rank comes under the key "place".
TeamEventRewardDetails::TeamEventRewardDetails(const SFSObject& data)
    : rank(data.Get<int>("place")), date(ReadDate(data, "date")) {}

}  // namespace tessel
