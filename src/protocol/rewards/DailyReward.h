#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/AbstractSFSZoneRequest.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// Where the player stands on the loyalty ladder, and when the next day's bonus opens.
class DailyRewardViewModel {
public:
    DailyRewardViewModel() = default;
    explicit DailyRewardViewModel(const SFSObject& data);

    /// Paid for each Facebook buddy.
    const ProductItem& FriendReward() const { return friendReward; }
    /// Paid for each level.
    const ProductItem& LevelReward() const { return levelReward; }
    /// Today's entry of LoyaltyRewards; -1 when the ladder is empty.
    int LoyaltyIndex() const { return loyaltyIndex; }
    int FBBuddyCount() const { return fbBuddyCount; }
    float RewardedVideoMultiplier() const { return rewardedVideoMultiplier; }
    const CountdownTimer& NextRewardRemainingTimer() const { return nextRewardRemainingTimer; }
    void SetNextRewardRemainingTimer(CountdownTimer value) { nextRewardRemainingTimer = value; }
    int Level() const { return level; }
    const std::vector<ProductItem>& LoyaltyRewards() const { return loyaltyRewards; }

    bool IsClaimable() const { return isClaimable || !nextRewardRemainingTimer.IsBiggerThenZero(); }
    /// Closes today's bonus at once, ahead of the server's next update.
    void ClaimReward();

private:
    static constexpr qint64 defaultRemainingTime = 86'400'000;

    bool isClaimable = false;
    ProductItem friendReward;
    ProductItem levelReward;
    int loyaltyIndex = -1;
    int fbBuddyCount = 0;
    float rewardedVideoMultiplier = 0;
    CountdownTimer nextRewardRemainingTimer = CountdownTimer(defaultRemainingTime);
    int level = 0;
    std::vector<ProductItem> loyaltyRewards;
};

/// Collects today's loyalty bonus.
class ClaimDailyRewardRequest : public AbstractSFSZoneRequest {
public:
    explicit ClaimDailyRewardRequest(bool isRewardedVideoWatched) : isRewardedVideoWatched(isRewardedVideoWatched) {}

    QString CMD() const override;
    SFSObject Params() const override { return {{"isRewardedVideoWatched", isRewardedVideoWatched}}; }

private:
    bool isRewardedVideoWatched;
};

}  // namespace tessel
