#pragma once

#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/rooms/BaseOfGameRequest.h"

// Horse n, counted from 1, is entry n - 1 of every per-horse list. Times are milliseconds.
namespace tessel {

NAMED_ENUM(HORSERACE_RESULTCODE, FAIL = 0, SUCCESSFUL = 1, CONFIG_UPDATED = 2, BETS_CLOSED = 3, NOT_ENOUGH_COIN = 4);

/// Enters a horse-race room.
class JoinHorseRaceRequest : public BaseOfGameRequest {
public:
    QString CMD() const override { return ServerZoneCmds::HORSE_RACE_JOIN_ROOM; }
    JoinPath Path() const override { return JoinPath::none; }
};

/// The settings of the room.
class HorseRaceConfigViewModel : public ServerResponse {
public:
    // A room that sends no configuration races with these, as does one whose configuration leaves them out.
    std::vector<qint64> betAmounts;
    int raceTime = 10'000;
    int betTime = 15'000;
    /// How many of the latest winners are shown.
    int lastWinnerHorseSize = 0;
    /// The share of the player's chips by which a stake is preselected.
    float betPercentage = 0.2f;

private:
    void Parse(const SFSObject& data) override;
};

/// The betting begins.
class HorseRaceBetsOpenedViewModel : public ServerResponse {
public:
    int countdown = 0;
    std::vector<float> horseOdds;
    qint64 sendTime = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Backs a horse.
class HorseRaceMakeBet : public AbstractSFSGameRequest {
public:
    HorseRaceMakeBet(int betAmountIndex, int horseID) : betAmountIndex(betAmountIndex), horseID(horseID) {}
    QString CMD() const override { return ServerZoneCmds::HORSE_RACE_MAKE_BET; }
    SFSObject Params() const override { return {{"betAmountIndex", betAmountIndex}, {"horseId", horseID}}; }

    int betAmountIndex;
    int horseID;
};

/// Someone in the room placed a bet.
class HorseRaceMakeBetViewModel : public ServerResponse {
public:
    /// A database id, as text.
    QString userID;
    qint64 betAmount = 0;
    int horseID = 0;
    HORSERACE_RESULTCODE resultCode = HORSERACE_RESULTCODE::FAIL;

private:
    void Parse(const SFSObject& data) override;
};

/// What one player wins in a race; 0 or less is nothing.
struct UserReward {
    static UserReward From(const SFSObject& data);

    QString dbId;
    qint64 reward = 0;
};

/// A race starts, already decided.
class HorseRaceStartingViewModel : public ServerResponse {
public:
    int winnerHorseID = 0;
    std::vector<UserReward> userRewards;
    /// Each horse's progress at equal steps of the race.
    std::vector<std::vector<float>> runPaths;
    qint64 sendTime = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The running cycle, for a player who enters the room.
class HorseRaceSyncViewModel : public ServerResponse {
public:
    struct PlayedHorseByUser {
        static PlayedHorseByUser From(const SFSObject& data);

        QString dbId;
        std::vector<int> horseIds;
    };

    bool isBetsOpen = false;
    qint64 remainingTime = 0;
    std::vector<float> horseOdds;
    /// In the reverse of the server's order.
    std::vector<int> latestWinners;
    std::vector<qint64> allBets;
    std::vector<qint64> myBets;
    std::vector<PlayedHorseByUser> playedHorseByUsers;
    HorseRaceStartingViewModel race;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
