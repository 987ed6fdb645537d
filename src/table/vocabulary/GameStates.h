#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// The table screen waits for a game, shows one, or shows its result.
NAMED_ENUM(GAME_STATES, START = 0, IN_GAME = 1, FINISH = 2);

}  // namespace tessel
