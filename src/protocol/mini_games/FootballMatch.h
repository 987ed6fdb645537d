#pragma once

#include <QDateTime>

#include "app/timers/CountdownTimer.h"
#include "platform/sfs/SFSObject.h"

namespace tessel {

NAMED_ENUM(FOOTBALL_BET_TYPE, DRAW = 0, HOME = 1, AWAY = 2);
NAMED_ENUM(MATCH_STATE, IN_BET = 0, PLAYING = 1, FINISHED = 2, DELAYED_AFTER_STARTED = 3, DELAYED_BEFORE_STARTED = 4,
           CANCELED = 5);

/// One side of a match.
struct FootballClub {
    static FootballClub From(const SFSObject& data);

    QString name;
    QString kitUrl;
};

/// A match with its odds and what all players have staked on it.
struct FootballBetDataModel {
    static FootballBetDataModel From(const SFSObject& data);

    qint64 TotalBetAmount() const { return homeBetTotalAmount + drawBetTotalAmount + awayBetTotalAmount; }
    qint64 TotalBetCount() const { return homeBetCount + drawBetCount + awayBetCount; }
    /// A match whose betting time has run out counts as playing.
    MATCH_STATE MatchState() const;
    /// UTC.
    QDateTime MatchStartDateTime() const;
    /// Counts one more bet.
    void PlayBet(FOOTBALL_BET_TYPE type, qint64 amount);

    /// As sent; see MatchState.
    MATCH_STATE state = MATCH_STATE::IN_BET;
    int id = 0;
    FootballClub homeClub;
    FootballClub awayClub;
    int homeScore = 0;
    int awayScore = 0;
    /// The odds.
    float homeBet = 0;
    float drawBet = 0;
    float awayBet = 0;
    qint64 homeBetCount = 0;
    qint64 drawBetCount = 0;
    qint64 awayBetCount = 0;
    qint64 homeBetTotalAmount = 0;
    qint64 drawBetTotalAmount = 0;
    qint64 awayBetTotalAmount = 0;
    qint64 matchStartDateMS = 0;
    CountdownTimer betRemainingTime;
};

/// The player's own stakes on one match.
struct UserFootballBetDataModel {
    static UserFootballBetDataModel From(const SFSObject& data);

    /// Adds to that side's stake.
    void PlayBet(FOOTBALL_BET_TYPE type, qint64 amount);

    int footballBetId = 0;
    qint64 homeBetAmount = 0;
    qint64 drawBetAmount = 0;
    qint64 awayBetAmount = 0;
};

}  // namespace tessel
