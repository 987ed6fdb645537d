/*
 * Prepares the side menu each time it opens: the status and game type are refreshed for the
 * template, then the menu is placed under its normal parent or on the tutorial layer, and once
 * shown it turns to the settings tab. The finish button ends the tutorial that is showing.
 */
#include "table/side_menu/GameMenu.h"

#include "app/GameManager.h"
#include "platform/scene/Stage.h"
#include "table/game/GamePlayControl.h"
#include "tutorials/controller/TutorialController.h"
#include "tutorials/driver/GameTutorial.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// Above the overlay and whatever it has lifted.
constexpr int tutorialOrder = 10'000;

}  // namespace

void GameMenu::OnCreated() {
    defaultParent = parentItem();
    finishTutorialBtn->OnClick.AddListener(this, &GameMenu::FinishTutorialBtnClicked);
}

void GameMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    SetGameStatus(EnumName(GameManager::GameStatus()));
    SetMainGameType(EnumName(GamePlayControl::CurrentMainGameType()));
    ChooseLayer();
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

// Moves the menu only when the wanted layer differs from the last one. isCanvasOnDefault starts
// true to match the parent remembered in OnCreated, so a first opening outside a tutorial moves
// nothing.
void GameMenu::ChooseLayer() {
    const bool wantsDefault = GameManager::GameStatus() != GAME_STATUSES::TUTORIAL;
    if (std::exchange(isCanvasOnDefault, wantsDefault) == wantsDefault) return;
    SetParent(wantsDefault ? defaultParent.data()
                           : Stage::Current().Layer(SortingLayerName::GetName(SortingLayers::TUTORIAL)));
    setZ(wantsDefault ? 0 : tutorialOrder);
}

void GameMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    uiTabManager->SetCurrentTabIndex(int(TABS::SETTINGS));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

// The table's own tutorial comes first and ends the click; a tour is closed only when no such
// tutorial is showing. With neither, the click does nothing.
void GameMenu::FinishTutorialBtnClicked() {
    auto* table = GameManager::GamePlayControl<tessel::GamePlayControl>();
    tutorials::GameTutorial* tutorial = table ? table->CurrentTutorial() : nullptr;
    if (tutorial && tutorial->IsTutorialShowing()) return tutorial->FinishTutorial(true);
    if (tutorials::TutorialBase* tour = tutorials::TutorialController::ShowingTutorial()) tour->CloseTutorial(true);
}

void SideMenuBtn::OpenSideMenu() {
    MenuManager::NavigateTo(Menus::GameTableMenu);
}

}  // namespace tessel
