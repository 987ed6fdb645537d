#include "teams/team_chat/TeamChatTab.h"

namespace tessel::teams {

void TeamChatTab::OpenTeamChat() {
    // TODO(social): navigate to Menus::GlobalChat with ChatMenu::Args(ChatMenu::ChatType::TEAM).
}

}  // namespace tessel::teams
