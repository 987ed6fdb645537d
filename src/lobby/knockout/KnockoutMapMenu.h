#pragma once

#include <optional>

#include "app/vocabulary/Games.h"

namespace tessel::lobby {

/// The knockout tournament's map.
class KnockoutMapMenu {
public:
    /// Opens the map, or tells the player why it stays shut.
    static void Navigate(std::optional<GAME_TYPES> expectedGameType = {});
};

}  // namespace tessel::lobby
