#pragma once

#include "app/vocabulary/Games.h"
#include "protocol/rooms/BaseOfGameRequest.h"

namespace tessel::lobby {

/// Turns a visit to the lobby into quick play. Also known as `MainMenu::Args`.
struct MainMenuArgs {
    GAME_TYPES RedirectGameType;
    JoinPath AnalyticJoinPath;
};

}  // namespace tessel::lobby
