#pragma once

#include "app/vocabulary/Games.h"
#include "app/vocabulary/Tutorials.h"

namespace tessel::tutorials::GameTypeAndTutorial {

/// The table tutorial that is named like the game, if there is one.
inline std::optional<TUTORIAL_TYPES> GetTutorial(GAME_TYPES gameType) {
    return EnumFromName<TUTORIAL_TYPES>(EnumName(gameType));
}

}  // namespace tessel::tutorials::GameTypeAndTutorial
