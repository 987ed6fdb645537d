#include "social/table_chat/PublicChatMenu.h"

#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"

namespace tessel::social {

void PublicChatMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const bool isKnockout =
        EngineSmartFoxManager::LastJoinedRoom() && RoomParser::MyCurrentRoomParser().RoomType() == ROOM_TYPE::KNOCKOUT;
    isKnockout ? tabManager->SetCurrentTabIndex(int(CHAT_TABS::STICKER)) : tabManager->OpenLastSelectedIndex();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

}  // namespace tessel::social
