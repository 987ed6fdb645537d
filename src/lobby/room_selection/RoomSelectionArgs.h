#pragma once

#include <optional>

#include "app/vocabulary/Games.h"

namespace tessel::lobby {

/// What the room selection is opened with. Also known as `RoomSelection::Args`.
struct RoomSelectionArgs {
    NESTED_ENUM(SELECTION_TYPE, PUBLIC = 0, PRIVATE = 1);

    RoomSelectionArgs(GAME_TYPES gameType, SELECTION_TYPE selectionType, bool showBuddyToogle,
                      std::optional<int> betAmount = {})
        : GameType(gameType), SelectionType(selectionType), ShowBuddyToggle(showBuddyToogle), BetAmount(betAmount) {}

    GAME_TYPES GameType;
    SELECTION_TYPE SelectionType;
    bool ShowBuddyToggle;
    /// Without one, the page opens on the stake that it remembers.
    std::optional<int> BetAmount;
};

}  // namespace tessel::lobby
