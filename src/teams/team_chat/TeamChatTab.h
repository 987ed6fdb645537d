#pragma once

namespace tessel::teams {

/// The team's page of the chat screen.
class TeamChatTab {
public:
    /// The chat screen on this page.
    static void OpenTeamChat();
};

}  // namespace tessel::teams
