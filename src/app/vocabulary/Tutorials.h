#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// The server's tutorial ids. Up to 13 they are table tutorials, numbered like their game; the rest are lobby tours.
NAMED_ENUM(TUTORIAL_TYPES, SOLO = 1, BIDDING = 2, PAIRED = 3, DISCARD = 4, OKEY_101 = 13, QUICK_PLAY = 14,
           TURBO_TABLE = 17, LOYALTY_BONUS = 18, FORTUNE_WHEEL = 19, BUDDIES = 20, LOGE_TABLE = 21, SLOT_MACHINE = 22,
           GLOBAL_CHAT = 23, HORSE_RACE = 24, RECENT_PLAYED = 27, WHO_VIEW = 28, TEAM_MENU = 30, TEAM_BATTLE = 31,
           TEAM_CHEST = 32, MISSIONS = 33);

}  // namespace tessel
