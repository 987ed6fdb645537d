#include "teams/team_menu/TeamMenu.h"

namespace tessel::teams {

void TeamMenu::OpenTeamMenu() {
    // TODO(teams): open the team screens, or an info box while teams are switched off.
}

}  // namespace tessel::teams
