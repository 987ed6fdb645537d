#pragma once

#include "protocol/rewards/RewardClaims.h"

namespace tessel::rewards {

/// What the collect screen is opened with.
struct RewardClaimArgs {
    NESTED_ENUM(COLLECT_UI_TYPES, NONE = -1, REWARDED_VIDEO = 0, KNOCKOUT = 1, WELCOME = 2, MAINTENANCE = 3,
                TUTORIAL = 4, INSTALL_APP = 5, LUCKY_CHEST = 6);

    // TODO(rewards): mark the reward as claimed, and claim it on the server when it is collected.
    RewardClaimArgs(RewardPtr reward, COLLECT_UI_TYPES collectType)
        : RewardResponse(std::move(reward)), CollectType(collectType) {}

    RewardPtr RewardResponse;
    COLLECT_UI_TYPES CollectType;
};

}  // namespace tessel::rewards
