#include "protocol/mini_games/FootballMatch.h"

#include "app/config/GameConfigs.h"
#include "app/utils/DateUtils.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

/// The counter of that outcome; null for an unknown one.
qint64* SideOf(FOOTBALL_BET_TYPE type, qint64& home, qint64& draw, qint64& away) {
    switch (type) {
        case FOOTBALL_BET_TYPE::HOME: return &home;
        case FOOTBALL_BET_TYPE::DRAW: return &draw;
        case FOOTBALL_BET_TYPE::AWAY: return &away;
    }
    return nullptr;
}

qint64* StakeOn(FOOTBALL_BET_TYPE type, UserFootballBetDataModel& stakes) {
    return SideOf(type, stakes.homeBetAmount, stakes.drawBetAmount, stakes.awayBetAmount);
}

}  // namespace

FootballClub FootballClub::From(const SFSObject& data) {
    return {.name = ReadOr<QString>(data, "name"), .kitUrl = GameConfigs::CombineBaseUrl(ReadOr<QString>(data, "kit"))};
}

FootballBetDataModel FootballBetDataModel::From(const SFSObject& data) {
    return {
        .state = MATCH_STATE(ReadOr(data, "matchState", 0)),
        .id = ReadOr(data, "id", 0),
        .homeClub = FootballClub::From(data.Get<SFSObject>("homeClub")),
        .awayClub = FootballClub::From(data.Get<SFSObject>("awayClub")),
        .homeScore = ReadOr(data, "homeScore", 0),
        .awayScore = ReadOr(data, "awayScore", 0),
        .homeBet = ReadOr<float>(data, "homeBet"),
        .drawBet = ReadOr<float>(data, "drawBet"),
        .awayBet = ReadOr<float>(data, "awayBet"),
        .homeBetCount = ReadOr<qint64>(data, "homeBetCount"),
        .drawBetCount = ReadOr<qint64>(data, "drawBetCount"),
        .awayBetCount = ReadOr<qint64>(data, "awayBetCount"),
        .homeBetTotalAmount = ReadOr<qint64>(data, "homeTotalBetAmount"),
        .drawBetTotalAmount = ReadOr<qint64>(data, "drawTotalBetAmount"),
        .awayBetTotalAmount = ReadOr<qint64>(data, "awayTotalBetAmount"),
        .matchStartDateMS = ReadOr<qint64>(data, "matchStartDate"),
        .betRemainingTime = CountdownTimer(ReadOr<qint64>(data, "betRemainingTime")),
    };
}

MATCH_STATE FootballBetDataModel::MatchState() const {
    const bool hasKickedOff = state == MATCH_STATE::IN_BET && !betRemainingTime.IsBiggerThenZero();
    return hasKickedOff ? MATCH_STATE::PLAYING : state;
}

QDateTime FootballBetDataModel::MatchStartDateTime() const {
    return DateUtils::MillisecondToUtcTime(matchStartDateMS);
}

void FootballBetDataModel::PlayBet(FOOTBALL_BET_TYPE type, qint64 amount) {
    if (qint64* count = SideOf(type, homeBetCount, drawBetCount, awayBetCount)) ++*count;
    if (qint64* total = SideOf(type, homeBetTotalAmount, drawBetTotalAmount, awayBetTotalAmount)) *total += amount;
}

UserFootballBetDataModel UserFootballBetDataModel::From(const SFSObject& data) {
    UserFootballBetDataModel stakes{.footballBetId = ReadOr(data, "matchDbId", 0)};
    for (const sfs::SFSValue& entry : data.Require<SFSArray>("footballBets")) {
        const SFSObject& bet = entry.As<SFSObject>();
        const auto type = FOOTBALL_BET_TYPE(ReadOr(bet, "givenBet", 0));
        if (qint64* stake = StakeOn(type, stakes)) *stake = ReadOr<qint64>(bet, "betAmount");
    }
    return stakes;
}

void UserFootballBetDataModel::PlayBet(FOOTBALL_BET_TYPE type, qint64 amount) {
    if (qint64* stake = StakeOn(type, *this)) *stake += amount;
}

}  // namespace tessel
