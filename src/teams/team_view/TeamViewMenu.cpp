#include "teams/team_view/TeamViewMenu.h"

namespace tessel::teams {

void TeamViewMenu::OpenMenu(int teamId) {
    // TODO(teams): open the team view for that team.
}

}  // namespace tessel::teams
