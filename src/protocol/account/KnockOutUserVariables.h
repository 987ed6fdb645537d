#pragma once

#include "app/timers/CountdownTimer.h"
#include "platform/sfs/SFSObject.h"

namespace tessel {

/// The player's entry in the running knockout tournament.
class KnockOutUserVariables {
public:
    explicit KnockOutUserVariables(const SFSObject& data);

    /// The stage reached, from 0.
    int KnockoutIndex() const { return knockoutIndex; }
    int BetIndex() const { return betIndex; }
    int RewardMultiplier() const { return rewardMultiplier; }
    qint64 RewardAmount() const { return rewardAmount; }
    int HealthCount() const { return healthCount; }
    int MaxHealthCount() const { return maxHealthCount; }
    int StageCount() const { return stageCount; }
    /// How long a new life can still be bought.
    const CountdownTimer& BuyHealthUntil() const { return buyHealthUntil; }

    qint64 BetAmount() const { return rewardMultiplier != 0 ? rewardAmount / rewardMultiplier : 0; }

private:
    int knockoutIndex = 0;
    int betIndex = 0;
    int rewardMultiplier = 0;
    qint64 rewardAmount = 0;
    int healthCount = 0;
    int maxHealthCount = 0;
    int stageCount = 0;
    CountdownTimer buyHealthUntil;
};

}  // namespace tessel
