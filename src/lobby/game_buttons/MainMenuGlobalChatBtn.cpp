/*
 * Sets the visibility of the button's parent from the server's global chat setting at start, and
 * opens the chat menu on a tap.
 */
#include "lobby/game_buttons/MainMenuGlobalChatBtn.h"

#include "app/GameManager.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

void MainMenuGlobalChatBtn::OnStarted() {
    Scene::SetActive(parentOfBtn, GameManager::OnlineGameSettings()->IsGlobalChatActive());
}

void MainMenuGlobalChatBtn::OnGlobalChatBtnClicked() {
    MenuManager::NavigateTo(Menus::GlobalChat);
}

}  // namespace tessel::lobby
