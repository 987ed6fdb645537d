#pragma once

#include "app/timers/CountdownTimer.h"
#include "app/vocabulary/Games.h"
#include "net/ServerResponse.h"

namespace tessel {

NAMED_ENUM(KNOCKOUT_STATE, READY = 0, DEACTIVE = 1, LEVEL_NOT_ENOUGH = 2);

/// The current knockout tournament.
class KnockoutConfigViewModel : public ServerResponse {
public:
    /// One entry stake, with the price in tessel money of a life at each stage.
    struct KnockoutBet {
        qint64 betAmount = 0;
        std::vector<qint64> exchangeAmounts;
    };

    int KnockoutId() const { return knockoutId; }
    int RewardMultiplier() const { return rewardMultiplier; }
    int MinLevelRequired() const { return minLevelRequired; }
    GAME_FINISH_TYPE GameFinishType() const { return gameFinishType; }
    /// Until it ends.
    const CountdownTimer& RemainingTime() const { return remainingTime; }
    /// Until it starts.
    const CountdownTimer& StartTime() const { return startTime; }
    int StageCount() const { return stageCount; }
    int MaxHealthCount() const { return maxHealthCount; }
    GAME_TYPES GameType() const { return gameType; }
    /// Entries close this many milliseconds before the end.
    qint64 RemainingJoinTime() const { return remainingJoinTime; }
    const std::vector<KnockoutBet>& KnockoutBets() const { return knockoutBets; }

    bool IsActive() const { return !startTime.IsBiggerThenZero() && remainingTime.IsBiggerThenZero(); }
    bool CanBuyTicket() const { return remainingJoinTime < remainingTime.RemainingTime(); }
    KNOCKOUT_STATE StateByMe() const;

private:
    void Parse(const SFSObject& data) override;

    int knockoutId = 0;
    int rewardMultiplier = 0;
    int minLevelRequired = 0;
    GAME_FINISH_TYPE gameFinishType{};
    CountdownTimer remainingTime;
    CountdownTimer startTime;
    int stageCount = 0;
    int maxHealthCount = 0;
    GAME_TYPES gameType{};
    qint64 remainingJoinTime = 0;
    std::vector<KnockoutBet> knockoutBets;
};

}  // namespace tessel
