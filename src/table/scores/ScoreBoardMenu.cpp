/*
 * Listens for the end of the game only between showing and hiding, so a hidden scoreboard does not
 * send the player back a menu.
 */
#include "table/scores/ScoreBoardMenu.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"

namespace tessel {

void ScoreBoardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    SetIsOnline(GameManager::GameStatus() == GAME_STATUSES::ONLINE);
    SFSObserver::Instance().OnFinishGame.AddListener(this, &ScoreBoardMenu::ReturnPreviousMenu);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void ScoreBoardMenu::OnAfterHide(Callback onComplete) {
    SFSObserver::Instance().OnFinishGame.RemoveListeners(this);
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

}  // namespace tessel
