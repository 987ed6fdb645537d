/*
 * Connects the tab's buttons to menu navigation and to the room controller, and leaves the
 * settings switches to settingsHelper. The helper is filled at each show and told of each hide,
 * while the button listeners are added once, on creation.
 */
#include "table/side_menu/GameTableSettings.h"

#include "app/GameManager.h"
#include "lobby/offline/OfflineGameTypeSelectMenu.h"
#include "lobby/settings/SettingsMenuHelper.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "table/rooms/GameRoomController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

void GameTableSettings::OnCreated() {
    rewardsBtn->OnClick.AddListener(this, &GameTableSettings::OnRewardsBtnClicked);
    playOnlineBtn->OnClick.AddListener(this, &GameTableSettings::OnPlayOnlineBtnClicked);
    newGameBtn->OnClick.AddListener(this, &GameTableSettings::OnNewGameBtnClicked);
    leaveGameBtn->OnClick.AddListener(this, &GameTableSettings::OnLeaveGameBtnClicked);
    socialBtn->OnClick.AddListener(this, &GameTableSettings::OnSocialButtonClick);
    scoreboardBtn->OnClick.AddListener(this, &GameTableSettings::OnScoreboardButtonClick);
}

// Runs at each show, so the switches are loaded afresh and an earlier scroll position is not kept.
void GameTableSettings::OnShow() {
    settingsHelper->SetStartValues();
    scrollRect->SetVerticalPosition(1);
}

void GameTableSettings::OnHide() {
    settingsHelper->OnHide();
}

void GameTableSettings::OnRewardsBtnClicked() {
    using HubArgs = rewards::GroupedRewardArgs;
    MenuManager::NavigateTo(Menus::GroupedReward, HubArgs(HubArgs::TABS::COLLECT_REWARD));
}

void GameTableSettings::OnPlayOnlineBtnClicked() {
    GameManager::RoomController()->PlayOnline();
}

void GameTableSettings::OnNewGameBtnClicked() {
    using Selection = lobby::OfflineGameTypeSelectMenu;
    // The step back comes first: after the navigation it would act on the selection menu instead
    // of on this one.
    MenuManager::ReturnPreviousMenu();
    MenuManager::NavigateTo(Menus::OfflineGameSelection, Selection::Args{Selection::UI_STATES::IN_GAME});
}

void GameTableSettings::OnLeaveGameBtnClicked() {
    GameManager::RoomController()->LeaveGame(true, true);
}

void GameTableSettings::OnSocialButtonClick() {
    MenuManager::NavigateTo(Menus::Socilazing);
}

void GameTableSettings::OnScoreboardButtonClick() {
    MenuManager::NavigateTo(Menus::Scoreboard);
}

}  // namespace tessel
