/*
 * Two small records that pair a prize with what earns it: a place on a leaderboard or a level
 * reached.
 */
#pragma once

#include "net/SFSUtils.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// The prize for one place on a leaderboard.
class LeaderboardRewardViewModel : public ServerResponse {
public:
    int Rank() const { return rank; }
    // Inside this class the plain name ProductItem means this method, so the type has to be
    // written with its namespace, here and below.
    const tessel::ProductItem& ProductItem() const { return productItem; }

private:
    void Parse(const SFSObject& data) override {
        // A reward without a place counts as first place, while a record that was never parsed
        // keeps rank 0.
        rank = ReadOr(data, "place", 1);
        productItem = tessel::ProductItem(data.Require<SFSObject>("reward"));
    }

    int rank = 0;
    tessel::ProductItem productItem;
};

/// The prize for reaching a level.
class RewardViewModel : public ServerResponse {
public:
    int RewardAmount() const { return rewardAmount; }
    int Level() const { return level; }

private:
    void Parse(const SFSObject& data) override {
        rewardAmount = data.Get<int>("reward");
        level = data.Get<int>("level");
    }

    int rewardAmount = 0;
    int level = 0;
};

}  // namespace tessel
