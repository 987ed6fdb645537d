/*
 * Opens a mini game from a tap or from a direct call to GoMiniGames. The level is checked first,
 * then the server's switch for that game, and a refusal at either step tells the player why. Games
 * listed in the table open a menu, while the horse race sends a join request instead.
 */
#include "lobby/game_buttons/MainMenuMiniGameBtn.h"

#include "app/GameManager.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/horse_race/HorseRaceMessages.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/analytics/AnalyticFactory.h"
#include "tutorials/locks/LockedFeature.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

namespace {

struct MiniGameScreen {
    MiniGameTypes type;
    Menus menu;
    bool (GameSettingsViewModel::*isActive)() const;
};

// A type without a row here is treated as the horse race, so a new mini game with its own menu
// needs a row.
constexpr std::array miniGameScreens{
    MiniGameScreen{MiniGameTypes::SLOT_MACHINE, Menus::SlotMachine, &GameSettingsViewModel::IsSlotMachineActive},
    MiniGameScreen{MiniGameTypes::SCRATCH_AND_WIN, Menus::ScratchAndWin, &GameSettingsViewModel::IsScratchAndWinActive},
    MiniGameScreen{MiniGameTypes::FOOTBALL_BETS, Menus::FootballBets, &GameSettingsViewModel::IsFootballBetsActive},
};

void Open(const MiniGameScreen& screen) {
    // The switch is read at each tap through the row's member pointer. A closed game returns
    // before the navigation and the button event.
    if (!std::invoke(screen.isActive, GameManager::OnlineGameSettings()))
        return MainMenuGamePlayBtn::ShowGameModeClosedNotification();
    MenuManager::NavigateTo(screen.menu);
    store::AnalyticFactory::Instance().RegisterButtonEvent(EnumName(ButtonPlaces::main_lobby),
                                                           EnumName(screen.type).toLower());
}

/// The race is a room: its screen opens once the server has let the player in.
void JoinHorseRace() {
    if (!GameManager::OnlineGameSettings()->IsHorseRaceActive())
        return MainMenuGamePlayBtn::ShowGameModeClosedNotification();
    JoinHorseRaceRequest().Send();
}

}  // namespace

void MainMenuMiniGameBtn::OnCreated() {
    OnClick.AddListener(this, &MainMenuMiniGameBtn::OnMiniGameBtnClicked);
    if (playButton) playButton->OnClick.AddListener(this, &MainMenuMiniGameBtn::OnMiniGameBtnClicked);
}

void MainMenuMiniGameBtn::GoMiniGames(MiniGameTypes type) {
    if (!IsLevelEnough(type)) return;
    const auto screen = std::ranges::find(miniGameScreens, type, &MiniGameScreen::type);
    screen != miniGameScreens.end() ? Open(*screen) : JoinHorseRace();
}

bool MainMenuMiniGameBtn::IsLevelEnough(MiniGameTypes miniGameType) {
    // The mini game and its tutorial are matched by enum name, so renaming either side drops the
    // lock. Without a match the required level is 0. With a required level of 5, level 5 passes
    // and level 4 gets the notification.
    const std::optional<TUTORIAL_TYPES> tour = EnumFromName<TUTORIAL_TYPES>(EnumName(miniGameType));
    const int requiredLevel = tour ? tutorials::LockFeatureByTutorial::LevelOf(*tour) : 0;
    if (GameManager::Account()->Level() >= requiredLevel) return true;
    tutorials::LockedFeature::ShowLockNotification(requiredLevel);
    return false;
}

}  // namespace tessel::lobby
