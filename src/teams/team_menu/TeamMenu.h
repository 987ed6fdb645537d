#pragma once

namespace tessel::teams {

/// The screen of the player's own team, or of the teams to join.
class TeamMenu {
public:
    static void OpenTeamMenu();
};

}  // namespace tessel::teams
