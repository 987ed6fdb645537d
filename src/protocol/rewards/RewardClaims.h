#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// The base of what a reward says about its origin. The kinds are in RewardDetails.h.
class BaseOfRewardDetails {
public:
    virtual ~BaseOfRewardDetails() = default;
};

/// A parcel of products that waits for the player to collect it. Always held as a RewardPtr.
class BaseOfRewardResponse : public ServerResponse {
public:
    BaseOfRewardResponse() = default;
    /// A row that a screen makes itself. While the countdown runs it counts as claimed.
    explicit BaseOfRewardResponse(REWARD_CLAIM_TYPES type, std::optional<qint64> remainingMs = {});
    /// The same with products, of which only the types and amounts are taken.
    BaseOfRewardResponse(REWARD_CLAIM_TYPES type, const std::vector<ProductItem>& items,
                         std::shared_ptr<BaseOfRewardDetails> details = nullptr,
                         std::optional<CountdownTimer> countdown = {});

    int Id() const { return id; }
    REWARD_CLAIM_TYPES RewardType() const { return rewardType; }
    const std::vector<ProductItem>& Rewards() const { return rewards; }
    const std::shared_ptr<BaseOfRewardDetails>& Details() const { return details; }
    const std::optional<CountdownTimer>& RemainingCountdown() const { return remainingCountdown; }
    /// 1 for a screen's own row, 0 for the server's.
    int Priority() const { return priority; }

    /// Null when there are no details, or they are of another kind.
    template <class T>
    T* DetailsAs() const {
        return dynamic_cast<T*>(details.get());
    }

    bool IsClaimed() const { return remainingCountdown ? remainingCountdown->IsBiggerThenZero() : isClaimed; }
    void SetIsClaimed(bool value) { isClaimed = value; }

    /// Negative when this one is listed first: unclaimed before claimed, then by priority.
    int CompareTo(const BaseOfRewardResponse* other) const;

private:
    void Parse(const SFSObject& data) override;

    bool isClaimed = false;
    int id = 0;
    REWARD_CLAIM_TYPES rewardType = REWARD_CLAIM_TYPES::UNKNOWN;
    std::vector<ProductItem> rewards;
    std::shared_ptr<BaseOfRewardDetails> details;
    std::optional<CountdownTimer> remainingCountdown;
    int priority = 0;
};

using RewardPtr = std::shared_ptr<BaseOfRewardResponse>;

/// Collects rewards.
class ClaimRewardRequest : public AbstractSFSZoneRequest {
public:
    explicit ClaimRewardRequest(std::vector<int> rewardIds) : rewardIds(std::move(rewardIds)) {}

    QString CMD() const override;
    SFSObject Params() const override { return {{"rewardIds", rewardIds}}; }

private:
    std::vector<int> rewardIds;
};

/// The rewards that the server has paid.
class ClaimRewardResultResponse : public ServerResponse {
public:
    const std::vector<int>& RewardIds() const { return rewardIds; }

private:
    void Parse(const SFSObject& data) override;

    std::vector<int> rewardIds;
};

}  // namespace tessel
