#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

// The small settings objects, one for each feature that the server can tune.

namespace tessel {

/// The reward for inviting Facebook friends.
class InvitationSettingsViewModel : public ServerResponse {
public:
    int FriendReward() const { return friendReward; }
    PRODUCT_TYPES FriendRewardType() const { return friendRewardType; }
    int FriendCountForReward() const { return friendCountForReward; }

private:
    void Parse(const SFSObject& data) override;

    int friendReward = 0;
    PRODUCT_TYPES friendRewardType{};
    int friendCountForReward = 0;
};

/// What an invite code pays, and on what conditions.
class InviteCodeConfigViewModel : public ServerResponse {
public:
    bool IsActive() const { return isActive; }
    const ProductItem& RedeemReward() const { return redeemReward; }
    const ProductItem& InviteReward() const { return inviteReward; }
    /// Games to finish before redeeming.
    int CompleteGameCount() const { return completeGameCount; }
    int MaxRewardCountInADay() const { return maxRewardCountInADay; }
    int DeviceRedeemExpireDay() const { return deviceRedeemExpireDay; }
    const QString& Prefix() const { return prefix; }
    bool TimeRestrictionActive() const { return timeRestrictionActive; }
    bool NewUserCheckActive() const { return newUserCheckActive; }

private:
    void Parse(const SFSObject& data) override;

    bool isActive = false;
    ProductItem redeemReward;
    ProductItem inviteReward;
    int completeGameCount = 0;
    int maxRewardCountInADay = 0;
    int deviceRedeemExpireDay = 0;
    QString prefix;
    bool timeRestrictionActive = false;
    bool newUserCheckActive = false;
};

/// A leaderboard that runs for a limited time.
class SpecialLeaderboardViewModel : public ServerResponse {
public:
    const CountdownTimer& TTL() const { return ttl; }
    const QString& Bundle() const { return bundle; }
    const QString& RuleUrl() const { return ruleUrl; }

private:
    void Parse(const SFSObject& data) override;

    CountdownTimer ttl;
    QString bundle;
    QString ruleUrl;
};

/// How long challenges last, and how many there may be.
class ChallengeSettingsViewModel : public ServerResponse {
public:
    // In seconds.
    float PublicChallengeLifeTime() const { return publicChallengeLifeTime; }
    float PrivateChallengeLifeTime() const { return privateChallengeLifeTime; }
    float PublicChallengeOnScreenTime() const { return publicChallengeOnScreenTime; }
    float PrivateChallengeOnScreenTime() const { return privateChallengeOnScreenTime; }

    // Cool-downs, in milliseconds.
    int SuperChallangePeriod() const { return superChallangePeriod; }
    int BuddyChallangePeriod() const { return buddyChallangePeriod; }

    int PublicChallengeLimit() const { return publicChallengeLimit; }
    int PrivateChallengeLimit() const { return privateChallengeLimit; }
    int MaxSendCount() const { return maxSendCount; }
    int SuperChallengeUserCount() const { return superChallengeUserCount; }

private:
    void Parse(const SFSObject& data) override;

    float publicChallengeLifeTime = 0;
    float privateChallengeLifeTime = 0;
    float publicChallengeOnScreenTime = 0;
    float privateChallengeOnScreenTime = 0;
    int superChallangePeriod = 0;
    int buddyChallangePeriod = 0;
    int publicChallengeLimit = 0;
    int privateChallengeLimit = 0;
    int maxSendCount = 0;
    int superChallengeUserCount = 0;
};

/// The ladder of bonuses for time spent playing.
class AddictionCounterSettingsModel : public ServerResponse {
public:
    struct Item {
        /// Milliseconds of play.
        int time = 0;
        ProductItem reward;
        int index = 0;
    };

    bool IsActive() const { return isActive; }
    const std::vector<Item>& Items() const { return items; }

private:
    void Parse(const SFSObject& data) override;
    void ParseItems(const SFSArray& steps);

    bool isActive = false;
    std::vector<Item> items;
};

/// The limits of global chat.
class BaseGlobalChatSettingsViewModel : public ServerResponse {
public:
    int MinLevel() const { return minLevel; }
    /// Milliseconds between two messages.
    qint64 SendInterval() const { return sendInterval; }
    qint64 MegaphoneShowTimeMS() const { return megaphoneShowTimeMS; }

private:
    void Parse(const SFSObject& data) override;

    int minLevel = 0;
    qint64 sendInterval = 0;
    qint64 megaphoneShowTimeMS = 0;
};

/// Whether videos are offered, and the chips that one pays.
class AdConfigViewModel : public ServerResponse {
public:
    bool RewardedVideoEnable() const { return rewardedVideoEnable; }
    int RewardedVideoReward() const { return rewardedVideoReward; }

private:
    void Parse(const SFSObject& data) override;

    bool rewardedVideoEnable = false;
    int rewardedVideoReward = 0;
};

/// The gift of chips between buddies.
class SendChipSettingsViewModel : public ServerResponse {
public:
    bool SendChipActive() const { return sendChipActive; }
    int MinGameCountForSendChip() const { return minGameCountForSendChip; }
    /// Milliseconds between two gifts.
    qint64 SendChipTimeInterval() const { return sendChipTimeInterval; }
    const tessel::ProductItem& ProductItem() const { return productItem; }

private:
    void Parse(const SFSObject& data) override;

    bool sendChipActive = false;
    int minGameCountForSendChip = 0;
    qint64 sendChipTimeInterval = 0;
    tessel::ProductItem productItem;
};

/// The levels at which a player counts as new.
class TutorialConfigViewModel : public ServerResponse {
public:
    int NewUserTutorialLevel() const { return newUserTutorialLevel; }
    int NewUserTutorialLevelMax() const { return newUserTutorialLevelMax; }

private:
    void Parse(const SFSObject& data) override;

    int newUserTutorialLevel = 0;
    int newUserTutorialLevelMax = 0;
};

}  // namespace tessel
