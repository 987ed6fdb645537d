/*
 * Reads the daily bonus state from the server's data and closes the bonus locally once it is
 * claimed.
 */
#include "protocol/rewards/DailyReward.h"

#include "net/SFSUtils.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

DailyRewardViewModel::DailyRewardViewModel(const SFSObject& data) {
    friendReward = ProductItem(ReadOr<SFSObject>(data, "friendReward"));
    levelReward = ProductItem(ReadOr<SFSObject>(data, "levelReward"));
    fbBuddyCount = ReadOr(data, "fbBuddyCount", 0);
    rewardedVideoMultiplier = ReadOr(data, "rewardedVideoMultiplier", 0.0f);
    nextRewardRemainingTimer.SetRemainingTime(ReadOr(data, "nextRewardRemainingTime", defaultRemainingTime));
    level = ReadOr(data, "level", 0);
    isClaimable = ReadOr(data, "isClaimable", false);
    loyaltyRewards = ProductItem::ToList(data.Get<SFSArray>("loyaltyRewards"));

    const int lastDay = int(loyaltyRewards.size()) - 1;
    // With 7 rewards, 9 becomes 6 and -2 becomes 0. An empty ladder makes lastDay -1, and taking
    // the minimum last lets that -1 win.
    loyaltyIndex = std::min(std::max(ReadOr(data, "loyaltyIndex", 0), 0), lastDay);
}

// Both steps are needed, because IsClaimable() is also true once the timer has run out.
void DailyRewardViewModel::ClaimReward() {
    isClaimable = false;
    nextRewardRemainingTimer.SetRemainingTime(defaultRemainingTime);
}

QString ClaimDailyRewardRequest::CMD() const {
    return ServerZoneCmds::CLAIM_DAILY_REWARD;
}

}  // namespace tessel
