#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel::rewards {

/// What the rewards screen is opened with.
struct GroupedRewardArgs {
    NESTED_ENUM(TABS, INVITE_CODE = 0, COLLECT_REWARD = 1, CASH_OUT = 2);

    explicit GroupedRewardArgs(TABS tab, QString inviteCode = {}) : Tab(tab), InviteCode(std::move(inviteCode)) {}

    TABS Tab;
    QString InviteCode;
};

}  // namespace tessel::rewards
