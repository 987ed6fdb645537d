/*
 * Ends a table tutorial with a choice: replay the same game, or leave for the main lobby with it.
 * Both click handlers read the game from the open table and report the choice before they hide or
 * close menus, so a table must exist while the buttons can be clicked.
 */
#include "tutorials/offer/TutorialFinishMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "lobby/main_menu/MainMenuArgs.h"
#include "store/analytics/AnalyticFactory.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "tutorials/offer/GameTypeAndTutorial.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

// A game type that maps to no tutorial is left out of the analytics, and the caller's navigation
// goes on regardless.
void ReportChoice(bool isRestart, GAME_TYPES gameType) {
    const std::optional<TUTORIAL_TYPES> tutorial = GameTypeAndTutorial::GetTutorial(gameType);
    if (tutorial) store::AnalyticFactory::Instance().TutorialFinishMenuEvent(isRestart, *tutorial);
}

}  // namespace

GAME_TYPES TutorialFinishMenu::GameType() {
    const TurnBasedGame* game = Require(GamePlayControl::CurrentGame(), "The tutorial's table");
    return game->GameMode();
}

void TutorialFinishMenu::OnCreated() {
    restartButton->OnClick.AddListener(this, &TutorialFinishMenu::OnRestartClicked);
    goOnlineButton->OnClick.AddListener(this, &TutorialFinishMenu::OnGoOnlineClicked);
}

void TutorialFinishMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    // The key carries the enum's number: value 3 yields GAME_TYPE_3, so renumbering GAME_TYPES
    // would change the names.
    SetGameNameKey(QString("GAME_TYPE_%1").arg(int(GameType())));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void TutorialFinishMenu::OnRestartClicked() {
    const GAME_TYPES gameType = GameType();
    ReportChoice(true, gameType);
    Hide();
    // The table is still in tutorial status, so the rebuilt one starts the script from its first step.
    GameManager::GamePlayControl()->LoadGame(gameType);
}

void TutorialFinishMenu::OnGoOnlineClicked() {
    const GAME_TYPES gameType = GameType();
    ReportChoice(false, gameType);
    MenuManager::CloseAllMenus(Menus::MainLobby, {}, lobby::MainMenuArgs{gameType, JoinPath::quick_play_from_tutorial});
}

}  // namespace tessel::tutorials
