/*
 * Shows how an offline game ended for the player at this device and offers two ways on. The finish
 * message passed as the parameter supplies the winner and the scores, from which the win or lose
 * picture and the player's place are set. The buttons then lead to a new offline game or to the
 * login menu.
 */
#include "lobby/offline/GameFinishOffline.h"

#include "lobby/offline/OfflineGameTypeSelectMenu.h"
#include "offline/controller/OfflineGameController.h"
#include "protocol/table/FinishMessages.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

void GameFinishOffline::OnCreated() {
    newGameBtn->OnClick.AddListener(this, &GameFinishOffline::OnCreateNewGameBtnClicked);
    playOnlineBtn->OnClick.AddListener(this, &GameFinishOffline::OnPlayOnlineBtnClicked);
}

void GameFinishOffline::OnAfterShow(Callback onComplete, const std::any& param) {
    constexpr int mySeat = offline::OfflineGameController::REAL_PLAYER_ID;
    const auto result =
        RequireParam<std::shared_ptr<BaseOfFinishGameViewModel>>(param, "param must be FinishGameViewModel");

    // A result without a winner counts as lost.
    const bool hasWon = result->WinnerScore() && result->WinnerScore()->playerId == mySeat;
    Scene::SetActive(win, hasWon);
    Scene::SetActive(lose, !hasWon);

    // Searches by player id; if the seat has no score, the place stays empty.
    const auto mine = std::ranges::find(result->Scores(), mySeat, &PlayerScore::playerId);
    place->SetText(mine != result->Scores().end() ? QString::number((*mine)->place) : QString());
    onComplete();
}

void GameFinishOffline::OnCreateNewGameBtnClicked() {
    using Selection = OfflineGameTypeSelectMenu;
    MenuManager::NavigateTo(Menus::OfflineGameSelection, Selection::Args{Selection::UI_STATES::ON_START});
    // Runs after the selection has been opened; the qualified name calls the base version
    // directly, past any override.
    BaseOfMenu::ReturnPreviousMenu();
}

void GameFinishOffline::OnPlayOnlineBtnClicked() {
    MenuManager::CloseAllMenus(Menus::Login);
}

}  // namespace tessel::lobby
