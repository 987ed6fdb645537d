#include "lobby/knockout/KnockoutMapMenu.h"

namespace tessel::lobby {

void KnockoutMapMenu::Navigate(std::optional<GAME_TYPES> expectedGameType) {
    // TODO(lobby): the knockout map, and its toasts for a closed tournament and a level that is too low.
}

}  // namespace tessel::lobby
