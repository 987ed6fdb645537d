#pragma once

namespace tessel::teams {

/// The screen that shows any team.
class TeamViewMenu {
public:
    static void OpenMenu(int teamId);
};

}  // namespace tessel::teams
