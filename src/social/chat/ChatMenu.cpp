/*
 * Builds the team's page into its tab on creation, then opens the tab asked for by the argument,
 * or the hall's tab without one. ChatType values double as tab indexes, so their numbers must
 * match the tabs' order.
 */
#include "social/chat/ChatMenu.h"

#include "platform/scene/Templates.h"

namespace tessel::social {

void ChatMenu::OnCreated() {
    BaseOfMenu::OnCreated();
    auto* page = Instantiate<UITabItem>("Prefabs/Teams/TeamChatTab", teamPageParent, false);
    tabManager->Tabs().value(int(ChatType::TEAM))->SetTabItem(page);
}

void ChatMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    ChatType type = ChatType::GLOBAL;
    if (param.has_value()) type = RequireParam<Args>(param, "param must be type of ChatMenu::Args").Type;
    tabManager->SetCurrentTabIndex(int(type));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

}  // namespace tessel::social
