#pragma once

#include <optional>

#include "app/vocabulary/Games.h"

/// The facts about each game type. All throw for a type that the server does not know.
namespace tessel::GameUtils {

int PlayerCountByGame(GAME_TYPES game);
/// Also throws for the two Okey types that have no table.
bool IsGamePaired(GAME_TYPES gameType);
MAIN_GAME_TYPES GetMainTypeByGame(GAME_TYPES game);

/// The bid as a number, or "00" unless it is known not to be a blind nil.
QString GetBatakTargetBidString(std::optional<bool> isBlindNill, std::optional<int> targetBidCount);

}  // namespace tessel::GameUtils
