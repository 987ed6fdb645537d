/*
 * Opens the chat panel on a suitable tab and keeps its turn warning in step with the running game.
 * The warning is checked again on every frame while the menu runs, and a click on it returns to
 * the previous menu.
 */
#include "social/table_chat/PublicChatMenu.h"

#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel::social {
namespace {

bool IsMyTurnRunningOut() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const PlayerActor* seat = game && game->IsMyTurn() ? game->CurrentPlayer() : nullptr;
    return seat && seat->IsTimeRunningOut();
}

}  // namespace

void PublicChatMenu::OnCreated() {
    turnRunningOut->OnClick.AddListener(this, &PublicChatMenu::ReturnPreviousMenu);
}

void PublicChatMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const bool isKnockout =
        EngineSmartFoxManager::LastJoinedRoom() && RoomParser::MyCurrentRoomParser().RoomType() == ROOM_TYPE::KNOCKOUT;
    // A knockout room opens on the stickers whatever tab was used last; elsewhere the last choice
    // comes back.
    isKnockout ? tabManager->SetCurrentTabIndex(int(CHAT_TABS::STICKER)) : tabManager->OpenLastSelectedIndex();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void PublicChatMenu::OnFrame() {
    const bool isRunningOut = IsMyTurnRunningOut();
    // The button is touched only when the answer changes, not on every frame.
    if (turnRunningOut->IsActiveSelf() != isRunningOut) turnRunningOut->SetActive(isRunningOut);
}

}  // namespace tessel::social
