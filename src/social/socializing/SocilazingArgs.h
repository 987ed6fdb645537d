#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel::social {

/// What the social screen is opened with.
struct SocilazingArgs {
    NESTED_ENUM(TABS, BUDDIES = 0, WHOVIEW = 1, DISCOVERY = 2, RECENT_PLAYED = 3);

    explicit SocilazingArgs(TABS tab) : selectedTab(tab) {}

    TABS selectedTab;
};

}  // namespace tessel::social
