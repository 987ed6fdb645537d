/*
 * Carries a tap on a game's buttons through a chain of static steps: a check that the game is
 * open, an offer of its tutorial, then the room selection, a quick-play request or the store.
 * JoinGame starts the chain and ContinueToJoinGame ends it. The tutorial screen gets two
 * callbacks, and the one for declining rejoins the chain at that last step. The steps take the
 * game and the join type as arguments instead of reading them from a button, so they also work
 * without one.
 */
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "lobby/room_selection/RoomSelectionArgs.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/RoomProperties.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/store_menu/StoreMenu.h"
#include "table/screen/GameHUD.h"
#include "table/vocabulary/GameUtils.h"
#include "tutorials/controller/TutorialController.h"
#include "tutorials/offer/GameTypeAndTutorial.h"
#include "tutorials/offer/TutorialOnboardArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

namespace {

using JOIN_TYPE = MainMenuGamePlayBtn::JOIN_TYPE;

// Batak games are open whatever the settings say, Pisti games follow their own flag, and every
// other family falls through to the Okey flag. OKEY_101 needs two flags: with Okey on and Okey 101
// off, it is closed while its sister games stay open.
bool IsGameOpen(GAME_TYPES gameType) {
    const auto settings = GameManager::OnlineGameSettings();
    const MAIN_GAME_TYPES family = GameUtils::GetMainTypeByGame(gameType);
    if (family == MAIN_GAME_TYPES::BATAK) return true;
    if (family == MAIN_GAME_TYPES::PISTI) return settings->IsPistiActive();
    return settings->IsOkeyActive() && (gameType != GAME_TYPES::OKEY_101 || settings->IsOkey101Active());
}

/// Every tour but the quick-play one has its own plans for the tap.
bool DoesTourBlockOffer() {
    const std::optional<TUTORIAL_TYPES> tour = tutorials::TutorialController::ShowingTutorialType();
    return tour && tour != TUTORIAL_TYPES::QUICK_PLAY;
}

void OfferTutorial(TUTORIAL_TYPES tutorial, GAME_TYPES gameType, JOIN_TYPE joinType) {
    // Both callbacks copy what they capture, since they outlive this call. Declining goes to
    // ContinueToJoinGame and not back to JoinGame, so the same tap does not pass through the offer
    // again.
    const Callback skip = [=] {
        GameManager::Account()->FinishTutorial(tutorial, "tutorial_declined", false);
        MainMenuGamePlayBtn::ContinueToJoinGame(gameType, joinType, JoinPath::quick_play_from_lobby);
    };
    const Callback play = [gameType] { MainMenuGamePlayBtn::PlayTutorial(gameType); };
    MenuManager::NavigateTo(Menus::TutorialOnboarding, tutorials::TutorialOnboardArgs{tutorial, skip, play});
}

/// Looks at the rooms of every game. Whether this one has a seat for the player is for the server to say.
bool CanAffordCheapestRoom() {
    const auto& rooms = GameManager::OnlineGameSettings()->PublicRooms();
    const auto cheapest = std::ranges::min_element(rooms, {}, &PublicRoomPropertiesViewModel::EntranceCoin);
    // An empty room list counts as affordable, and that test must come first because the end
    // iterator cannot be read. With entrances of 500, 2000 and 1000, a player with 500 chips
    // passes and one with 499 does not.
    return cheapest == rooms.end() || GameManager::Account()->Chip() >= cheapest->EntranceCoin();
}

void OfferChips() {
    const QString reason = Localization::GetText("INSUFFICIENT_CHIP");
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::MAIN_MENU_INSUFFIENCT_CHIP, reason));
}

void OpenRoomSelection(GAME_TYPES gameType, JOIN_TYPE joinType) {
    using enum RoomSelectionArgs::SELECTION_TYPE;
    const RoomSelectionArgs args(gameType, joinType == JOIN_TYPE::LOGE ? PRIVATE : PUBLIC,
                                 gameType != GAME_TYPES::SPADES);
    MenuManager::NavigateTo(Menus::RoomSelection, args);
}

}  // namespace

void MainMenuGamePlayBtn::OnCreated() {
    // The single buttons are optional in the scene, so a null one is skipped.
    const auto listen = [this](Button* button, auto handler) {
        if (!button) return;
        button->clickSound = false;  // JoinGame plays it.
        button->OnClick.AddListener(this, handler);
    };
    for (Button* button : quickPlayButtons) listen(button, &MainMenuGamePlayBtn::OnQuickPlayBtnClicked);
    listen(selectRoomButton, &MainMenuGamePlayBtn::OnSelectRoomBtnClick);
    listen(createRoomButton, &MainMenuGamePlayBtn::OnCreateRoomBtnClick);
    // The key holds the enum's number, so a game type with value 3 asks for GAME_TYPE_3.
    // Renumbering GAME_TYPES would change which name is shown.
    SetNameKey(QString("GAME_TYPE_%1").arg(int(gameType)));
}

void MainMenuGamePlayBtn::OnActivated() {
    // A button that has a sliding animator is left alone here; its animators are set through
    // SetAnimators.
    if (!playNowBtnAnmtr || slidingAnimator) return;
    SetAnimator(GameManager::Account()->IsTutorialAvailable(TUTORIAL_TYPES::QUICK_PLAY), playNowBtnAnmtr);
}

void MainMenuGamePlayBtn::JoinGame(GAME_TYPES gameType, JOIN_TYPE joinType) {
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
    if (!CheckGameModeActivity(gameType)) return;
    const std::optional<TUTORIAL_TYPES> tutorial = tutorials::GameTypeAndTutorial::GetTutorial(gameType);
    // A game without a tutorial, a blocking tour or a tutorial no longer available each lead
    // straight on to joining.
    if (tutorial && !DoesTourBlockOffer() && GameManager::Account()->IsTutorialAvailable(*tutorial))
        return OfferTutorial(*tutorial, gameType, joinType);
    ContinueToJoinGame(gameType, joinType, JoinPath::quick_play_from_lobby);
}

// The join path matters to quick play alone. The button event is registered after a room selection
// or a sent request, while a player sent to the store returns before it and is not counted.
void MainMenuGamePlayBtn::ContinueToJoinGame(GAME_TYPES gameType, JOIN_TYPE joinType, JoinPath joinPath) {
    if (joinType != JOIN_TYPE::QUICK_PLAY) {
        OpenRoomSelection(gameType, joinType);
    } else if (CanAffordCheapestRoom()) {
        QuickPlayRequest(gameType, joinPath).Send();
    } else {
        return OfferChips();
    }
    const QString buttonType = EnumName(gameType) + '_' + EnumName(joinType);
    store::AnalyticFactory::Instance().RegisterButtonEvent(EnumName(ButtonPlaces::main_lobby), buttonType.toLower());
}

bool MainMenuGamePlayBtn::CheckGameModeActivity(GAME_TYPES gameType) {
    const bool isOpen = IsGameOpen(gameType);
    if (!isOpen) ShowGameModeClosedNotification();
    return isOpen;
}

void MainMenuGamePlayBtn::PlayTutorial(GAME_TYPES gameType) {
    MenuManager::CloseAllMenus(Menus::GameTable, {Menus::GameTable}, GameHUD::Args{gameType, GAME_STATUSES::TUTORIAL});
}

void MainMenuGamePlayBtn::ShowGameModeClosedNotification() {
    InGameNotification::AddWithLocalizationUnique("MINI_GAMES.CLOSED", SOUNDS::NOTIFICATION_BAR);
}

void MainMenuGamePlayBtn::SetAnimators(bool playNow, bool sliding, bool play) {
    SetAnimator(playNow, playNowBtnAnmtr);
    SetAnimator(sliding, slidingAnimator);
    SetAnimator(play, playAnimator);
}

// A null animator is ignored, which lets SetAnimators run on a button that has only some of the
// three.
void MainMenuGamePlayBtn::SetAnimator(bool turnOn, ClipAnimator* animator) {
    if (animator) animator->SetTrigger(turnOn ? "start" : "stop");
}

}  // namespace tessel::lobby
