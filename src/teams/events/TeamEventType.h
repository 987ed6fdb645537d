#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel::teams {

/// The tab that the team events open on.
NAMED_ENUM(TeamEventType, Battle = 0, Chest = 1);

}  // namespace tessel::teams
