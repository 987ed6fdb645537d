/*
 * Opens the stake choice for one game and leads on from it to the store or the tutorial. The
 * arguments name the game, the tab and perhaps a bet; `arg` holds them until the screen is hidden,
 * and `openedWith` keeps a copy for a return without arguments. When ExcludeFriend() is true, the
 * tab and the buddies toggle also follow each other through the two change handlers.
 */
#include "lobby/room_selection/RoomSelection.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/toasts/InGameNotification.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "lobby/room_selection/PrivateRoomSelectionPage.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/store_menu/StoreMenu.h"
#include "tutorials/offer/GameTypeAndTutorial.h"
#include "ui/navigation/MenuManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::lobby {

namespace {

constexpr char excludeBuddyWarning[] = "ROOM_SELECTION.EXCLUDE_BUDDY_WARNING";

}  // namespace

bool RoomSelection::ExcludeFriend() {
    return GameManager::OnlineGameSettings()->GameTableSettings().ExcludeFriend();
}

PrivateRoomSelectionPage* RoomSelection::PrivatePage() const {
    // The result is null when the list has no entry at that index, or when the page there is of
    // another class.
    return qobject_cast<PrivateRoomSelectionPage*>(selectionPages.value(int(SELECTION_TYPE::PRIVATE)));
}

void RoomSelection::OnCreated() {
    gameRulesBtn->OnClick.AddListener(this, &RoomSelection::OnTutorialBtnClicked);
    insufficientPopover->storeButton->OnClick.AddListener(this, &RoomSelection::OnIAP_BtnClicked);
}

void RoomSelection::OnBeforeShow(Answer onComplete, const std::any& param) {
    // The back action of a screen opened from here brings no argument: the screen opens again as before.
    if (!param.has_value() && openedWith) return OnBeforeShow(std::move(onComplete), *openedWith);
    // A return without arguments comes through here too: the nested call carries a filled `param`
    // with its own copy of `openedWith`, so it goes no deeper than one level.
    arg = RequireParam<Args>(param);
    openedWith = *arg;
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);

    // Needs `arg`, because GameType() throws without it.
    ShowGame();
    if (ExcludeFriend()) {
        listening.Add(tabManager->OnTabChangeEvent, this, &RoomSelection::OnTabChange);
        listening.Add(buddiesToggle->OnValueChanged, this, &RoomSelection::OnBuddiesToggleChange);
    }
    tabManager->SetCurrentTabIndex(int(arg->SelectionType));
    // Derived from the current tab, so the tab has to be set first. The handlers are already
    // listening, and whatever events these two calls raise reach them.
    buddiesToggle->SetIsOn(IsOnPrivateTab());
    BaseRoomSelectionPage* page = selectionPages.value(tabManager->CurrentTabIndex());
    // Comes after the tab is chosen, since the bet goes to the page of the current tab alone.
    if (arg->BetAmount && page) page->SetSliderValue(*arg->BetAmount);
}

void RoomSelection::ShowGame() {
    for (QQuickItem* item : buddyTogglesGO) Scene::SetActive(item, arg->ShowBuddyToggle);
    titleLocText->SetKeyAndParams(QString("GAME_TYPE_%1").arg(int(GameType())), {});
    gameLogo->SetOverrideSprite(GameManager::UiCommonSprites()->GetGameTypeIcon(GameType()));
    gameRulesBtn->SetActive(tutorials::GameTypeAndTutorial::GetTutorial(GameType()).has_value());
}

void RoomSelection::OnAfterHide(Callback onComplete) {
    listening.Clear();
    arg.reset();
    // The warning is removed by the same key that it was added under, so it does not outlast the
    // screen.
    InGameNotification::RemoveNotificationByUniqeId(excludeBuddyWarning);
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void RoomSelection::OnTabChange() {
    // Silent, because a notifying change would run OnBuddiesToggleChange, with its sound and, on
    // the private tab, its warning.
    buddiesToggle->SetIsOnWithoutNotify(IsOnPrivateTab());
}

void RoomSelection::OnBuddiesToggleChange(bool isOn) {
    AudioManager::Play(SOUNDS::TOOLTIP);
    // Switching off leaves the tab where it is; only switching on moves the player to the private
    // tables.
    if (!isOn) return;
    tabManager->SetCurrentTabIndex(int(SELECTION_TYPE::PRIVATE));
    InGameNotification::AddWithLocalizationUnique(excludeBuddyWarning, SOUNDS::NOTIFICATION_BAR);
}

void RoomSelection::OnIAP_BtnClicked() {
    const STORE_PATHS path =
        IsOnPrivateTab() ? STORE_PATHS::ROOM_SELECTION_PRIVATE_GAME : STORE_PATHS::ROOM_SELECTION_PUBLIC_GAME;
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(path));
}

void RoomSelection::OnTutorialBtnClicked() {
    store::AnalyticFactory::Instance().RoomSelectionTutorial(GameType());
    MainMenuGamePlayBtn::PlayTutorial(GameType());
}

}  // namespace tessel::lobby
