/*
 * Runs the table screen from opening to hiding. Opening loads the game and fits the panels to it;
 * once shown, the screen subscribes to the network hub and picks its first state. Later events
 * mostly go through SetCurrentGameStatus, which updates the widgets and the card input and then
 * tells the listeners, or they open another menu over or in place of the table. Timed steps run as
 * coroutines, and the round banner and the automatic invitation keep handles so that a newer one
 * can replace the older.
 */
#include "table/screen/GameHUD.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "lobby/level_up/LevelUpArgs.h"
#include "lobby/offline/OfflineGameTypeSelectMenu.h"
#include "net/ClientEvents.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "protocol/table/FinishMessages.h"
#include "protocol/table/TurnMessages.h"
#include "social/challenges/ChallengeSend.h"
#include "social/challenges/ChallengeSendController.h"
#include "store/store_menu/StoreMenu.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/input/GameInputControl.h"
#include "table/rooms/GameRoomController.h"
#include "table/scores/ScoreController.h"
#include "table/screen/TablePanels.h"
#include "table/screen/TableSwitches.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

constexpr double roundBannerSeconds = 3;
constexpr double levelUpDelaySeconds = 3.5;

GamePlayControl& Host() {
    return *GameManager::GamePlayControl();
}

// Throws when no game is loaded, so code that may run without one asks Host().Game() instead.
TurnBasedGame& Game() {
    return *Require(Host().Game(), "The table's game");
}

bool IsOnline() {
    return GameManager::GameStatus() == GAME_STATUSES::ONLINE;
}

void OpenGameResult(std::shared_ptr<BaseOfFinishViewModel> result) {
    MenuManager::NavigateTo(Menus::GameResult, std::move(result));
}

// Does nothing unless the result is on screen, so it can be called at any state change or round
// start.
void CloseGameResult() {
    BaseOfMenu* result = MenuManager::GetMenu(Menus::GameResult);
    if (result && result->IsMenuOnScreen()) result->ReturnPreviousMenu();
}

}  // namespace

// Builds the panels at the first call and keeps them. The buttons are connected only then, so
// later showings do not connect them a second time.
TablePanels& GameHUD::Panels() {
    if (panels) return *panels;
    panels = Instantiate<TablePanels>("Prefabs/Table/Panels", this);
    panels->leaveBtn->OnClick.AddListener(this, &GameHUD::OnLeaveGameBtnClicked);
    panels->missionsBtn->OnClick.AddListener(this, &GameHUD::OnMissionsButtonClicked);
    panels->scoreBtn->OnClick.AddListener(this, &GameHUD::OnScoreBtnClicked);
    panels->chatBtn->OnClick.AddListener(this, &GameHUD::OnPublicChatMenuBtnClicked);
    panels->storeBtn->OnClick.AddListener(this, &GameHUD::OnIAP_BtnClicked);
    panels->newGameBtn->OnClick.AddListener(this, &GameHUD::OnNewGameBtnClicked);
    panels->playOnlineBtn->OnClick.AddListener(this, &GameHUD::OnPlayOnlineBtnClicked);
    return *panels;
}

// The game status must be set before UpdateGameFeatures, which decides by it whether to read the
// room's type. The arguments are stored first, for a later opening without any.
void GameHUD::OnBeforeShow(Answer onComplete, const std::any& param) {
    // The back action of a screen that replaced the table brings no argument: the table opens again as before.
    if (!param.has_value() && openedWith) return OnBeforeShow(std::move(onComplete), *openedWith);
    const Args& args = RequireParam<Args>(param);
    openedWith = args;
    GameManager::SetGameStatus(args.GameStatus);
    if (args.GameStatus == GAME_STATUSES::OFFLINE) GameManager::SetLoginType(LOGIN_TYPES::OFFLINE);

    Panels().roundText->SetText({});
    Host().LoadGame(args.GameType);
    UpdateGameFeatures(args.GameType);
    GameManager::SetChallengeable(&Host(), &Host());
    GameManager::SetPublicChatController(Panels().publicChatController);
    if (auto* challenges = qobject_cast<social::ChallengeSendController*>(Panels().challengeSendController)) {
        challenges->OnTableShown();
    }
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

// Subscribing comes before the first state is entered, so that events caused by entering it find
// their handlers in place.
void GameHUD::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::SetMusic(SOUNDS::NONE);
    Listen();
    UpdateTableDetails();
    // The settings of the online table are read only in an online game, since the first test ends
    // the expression offline.
    Panels().leaveBtn->SetActive(IsOnline() && OnlineTurnBasedGameConfig::TableSettings().IsLeaveRoomButtonActive());
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    AudioManager::Play(SOUNDS::MY_ENTER_ROOM);
    EnterFirstState();
}

// Each showing adds these anew, and OnAfterHide clears them.
void GameHUD::Listen() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnStartNewGame, this, &GameHUD::OnStartNewGame);
    listening.Add(hub.OnUpFromSit, this, &GameHUD::OnSitBack);
    listening.Add(hub.OnStartNewRound, this, &GameHUD::OnStartNewRound);
    listening.Add(hub.OnFinishGame, this, &GameHUD::OnFinishGame);
    listening.Add(hub.OnFinishRound, this, &GameHUD::OnFinishRound);
    listening.Add(hub.OnSyncGameState, this, &GameHUD::OnSyncGameState);
    listening.Add(hub.OnPrepareGameRoom, this, &GameHUD::OnPrepareGameRoom);
    listening.Add(hub.OnAddNewReward, this, &GameHUD::OnAddReward);
    listening.Add(hub.OnRoomVariablesUpdate, this, &GameHUD::UpdateTableDetails);
    listening.Add(hub.OnUserExitRoom, this, &GameHUD::OnUserExitRoom);
    listening.Add(GamePlayControl::onGameTypeChanged(), this, &GameHUD::OnGameTypeChanged);
}

void GameHUD::EnterFirstState() {
    const RoomParser room = RoomParser::MyCurrentRoomParser();
    // An online room that is not yet playing starts in START. A running online game and any
    // offline game go straight to IN_GAME.
    SetCurrentGameStatus(IsOnline() && !room.IsPlaying() ? GAME_STATES::START : GAME_STATES::IN_GAME);
    if (IsOnline() && room.ChallengeAvailable()) RestartAutoChallenge();
    // Offline there is no room to wait in, so the choice of game opens at once, as if the player
    // had pressed the button.
    if (GameManager::GameStatus() == GAME_STATUSES::OFFLINE) OnNewGameBtnClicked();
}

void GameHUD::OnAfterHide(Callback onComplete) {
    AudioManager::Play(SOUNDS::MY_LEAVE_ROOM);
    AudioManager::SetDefaultMusic();
    listening.Clear();
    // The next table must not begin in this one's state.
    currentGameStatus = GAME_STATES::START;
    // The state was written directly above, without SetCurrentGameStatus, so no listener is told
    // and the widgets have to be switched off here.
    for (auto* widget : findChildren<HudArgsByState*>()) widget->SetActive(false);
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

// The result closes whenever the state was FINISH, even if it is set to FINISH again. The field is
// written before the widgets and the event, so a listener that reads CurrentGameStatus gets the
// new value.
void GameHUD::SetCurrentGameStatus(GAME_STATES value) {
    if (currentGameStatus == GAME_STATES::FINISH) CloseGameResult();
    if (value == GAME_STATES::IN_GAME) AudioManager::SetMusic(SOUNDS::NONE);
    currentGameStatus = value;
    ShowWidgetsOfState();
    OnGameStateUpdate.Execute(value);
}

// Depends on both the state and the main game type, so it must run again when either changes.
// Input is enabled in IN_GAME alone.
void GameHUD::ShowWidgetsOfState() {
    for (auto* widget : findChildren<HudArgsByState*>()) widget->Update(currentGameStatus, Host().MainGameType());
    if (auto* input = Host().GameInputControl()) input->SetComponentEnabled(currentGameStatus == GAME_STATES::IN_GAME);
}

// All of these must hold: a room controller that is not for a horse race, a loaded game whose
// config asks for it, and the START state.
bool GameHUD::IsBlurActiveOnMatching() const {
    const auto rooms = GameManager::RoomController();
    const TurnBasedGame* game = Host().Game();
    return rooms && rooms->RoomType() != ROOM_TYPE::HORSE_RACE && game && game->Config().BlurredOnMatching() &&
           currentGameStatus == GAME_STATES::START;
}

// Zero alpha only makes the panel invisible. The other two flags keep its unseen buttons from
// taking touches.
void GameHUD::UpdateTopPanelStatus(bool status) {
    SceneNode& topPanel = *Panels().topPanelCanvasGroup;
    topPanel.SetAlpha(status ? 1 : 0);
    topPanel.SetInteractable(status);
    topPanel.SetBlocksTouches(status);
    Scene::SetActive(Panels().tableRewardsParent, status);
}

void GameHUD::UpdateGameFeatures(GAME_TYPES gameType) {
    // Offline there is no room to ask, so the features are chosen as for a public one.
    const ROOM_TYPE room = IsOnline() ? RoomParser::MyCurrentRoomParser().RoomType() : ROOM_TYPE::PUBLIC;
    for (auto* feature : findChildren<GameFeatureArgs*>()) {
        Log::Guard([&] { feature->Update(GameManager::GameStatus(), room, gameType); });
    }
    SetFamily(EnumName(GamePlayControl::GetMainTypeByGame(gameType)));
}

void GameHUD::UpdateTableDetails() {
    if (Host().Game()) SetRoomType(EnumName(Game().Config().RoomType()));
}

// The cloth, the features and the widgets of the state each depend on the game type, so all three
// are refreshed while the state itself stays.
void GameHUD::OnGameTypeChanged() {
    UpdateTableDetails();
    UpdateGameFeatures(Game().GameMode());
    ShowWidgetsOfState();
}

void GameHUD::OnStartNewGame() {
    // The arguments come from the game now loaded, not from openedWith, since its mode can have
    // changed after the table opened.
    MenuManager::CloseAllMenus(Menus::GameTable, {Menus::GameTable},
                               Args{Game().GameMode(), GameManager::GameStatus()});
    SetCurrentGameStatus(GAME_STATES::IN_GAME);
}

// RoundIndex counts the finished rounds and adds one, so after two of them the banner names round
// 3. An extra round brings its own number.
void GameHUD::OnStartNewRound(const StartNewRoundViewModel& e) {
    CloseGameResult();
    const QString text = e.HasExtraRound()
                             ? Localization::GetText("EXTRA_ROUND_START", {e.extraRoundNumber})
                             : Localization::GetText("ROUND_START", {Host().scoreController->RoundIndex()});
    // A banner still waiting would blank the new text. If one began at 0 seconds and the next at
    // 2, the first would clear it at 3, after a single second.
    roundBanner.Stop();
    roundBanner = StartCoroutine(ShowRoundBanner(text));
}

// The text is taken by value because the coroutine outlives the caller's variable.
Routine GameHUD::ShowRoundBanner(QString text) {
    Panels().roundText->SetMarkup(text);
    co_await WaitSeconds(roundBannerSeconds);
    Panels().roundText->SetText({});
}

// Only Okey and Spades show a result between rounds. After the last round OnFinishGame opens the
// result, so this one stays out.
void GameHUD::OnFinishRound(const std::shared_ptr<BaseOfFinishRoundViewModel>& e) {
    const bool showsRounds = Game().MainGameType() == MAIN_GAME_TYPES::OKEY || Game().GameMode() == GAME_TYPES::SPADES;
    if (showsRounds && !e->isGameFinish) OpenGameResult(e);
}

void GameHUD::OnFinishGame(const std::shared_ptr<BaseOfFinishGameViewModel>& e) {
    // Has to come before the result opens: if the state is already FINISH, setting it again closes
    // the result on screen.
    SetCurrentGameStatus(GAME_STATES::FINISH);
    OpenGameResult(e);
}

void GameHUD::OnSitBack() {
    MenuManager::NavigateTo(Menus::SitBack);
}

void GameHUD::OnAddReward(const std::shared_ptr<BaseOfRewardResponse>& reward) {
    if (reward->RewardType() == REWARD_CLAIM_TYPES::LEVEL_UP) StartCoroutine(ShowLevelUp(reward));
}

// Holds its own share of the reward, which must last through the wait.
Routine GameHUD::ShowLevelUp(std::shared_ptr<BaseOfRewardResponse> reward) {
    co_await WaitSeconds(levelUpDelaySeconds);
    MenuManager::NavigateTo(Menus::LevelUp, lobby::LevelUpArgs(reward, Panels().sideMenuBtn));
}

// Another player leaving a private room may free a seat, so the wait for the invitation begins
// again.
void GameHUD::OnUserExitRoom(const UserEnterExitRoomViewModel& e) {
    if (e.user && !e.user->IsItMe() && RoomParser::MyCurrentRoomParser().IsPrivate()) RestartAutoChallenge();
}

// Stopping the earlier wait leaves one invitation pending, however many players leave in a row.
void GameHUD::RestartAutoChallenge() {
    autoChallenge.Stop();
    autoChallenge = StartCoroutine(AutoChallengePopup());
}

// During a tutorial the wait is skipped and OpenChallenge runs at once.
Routine GameHUD::AutoChallengePopup() {
    if (!tutorials::TutorialController::ShowingTutorial()) co_await WaitSeconds(autoChallengeWaitTime);
    OpenChallenge();
}

// The conditions are checked here and not when the wait began, because seats may fill or the game
// may start meanwhile. With 4 seats, 3 listed players leave room for an invitation and 4 do not.
void GameHUD::OpenChallenge() {
    const bool isSeatFree = RoomParser::GetMyCurrentRoomPlayerListCount() != Game().PlayerCount();
    const bool canInvite = RoomParser::MyCurrentRoomParser().ChallengeAvailable() && AccountViewModel::IsMyselfPlayer();
    if (!isSeatFree || !canInvite || currentGameStatus != GAME_STATES::START) return;
    MenuManager::NavigateTo(Menus::ChallengeSend, social::ChallengeSend::Args(social::ChallengeSend::TABLE_PLACE));
}

void GameHUD::ReturnPreviousMenu() {
    MenuManager::NavigateTo(Menus::GameTableMenu);
}

void GameHUD::OnLeaveGameBtnClicked() {
    GameManager::RoomController()->LeaveGame(true, true);
}

void GameHUD::OnMissionsButtonClicked() {
    // Over the table, which keeps playing: the table cannot be opened again without its game, so the back action of
    // a screen that replaced it would lead nowhere.
    MenuManager::NavigateTo(Menus::Missions, {}, false);
}

void GameHUD::OnScoreBtnClicked() {
    MenuManager::NavigateTo(Menus::Scoreboard);
}

void GameHUD::OnPublicChatMenuBtnClicked() {
    MenuManager::NavigateTo(Menus::PublicChat);
}

void GameHUD::OnIAP_BtnClicked() {
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::GAMEPLAY_UI));
}

void GameHUD::OnNewGameBtnClicked() {
    using Selection = lobby::OfflineGameTypeSelectMenu;
    MenuManager::NavigateTo(Menus::OfflineGameSelection, Selection::Args{Selection::UI_STATES::ON_START});
}

void GameHUD::OnPlayOnlineBtnClicked() {
    GameManager::RoomController()->PlayOnline();
}

}  // namespace tessel
