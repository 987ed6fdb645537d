/*
 * Keeps run-wide state and long-lived services behind static getters, so callers need no pointer
 * to the scene node. OnInit builds the services; OnStarted then subscribes the handlers to the
 * SFSObserver hub and to the menu and preference events. After that, each push from the server
 * swaps a model in the shared Owned block, while State holds plain flags and pointers borrowed
 * from screens. The push handlers never ask for Instance(), so they also run with no GameManager
 * in the scene.
 */
#include "app/GameManager.h"

#include "app/analytics/AnalyticHelper.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "app/logging/Logger.h"
#include "app/remote_config/RemoteConfigManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "net/login/LoginHelper.h"
#include "platform/scene/Stage.h"
#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/challenges/ChallengeReceiveManager.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/age_gate/AgeGateData.h"
#include "store/ads/AdMedian.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/attribution/AdjustHelper.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/IAPManagerHelper.h"
#include "store/recording/RecordingTrackerManager.h"
#include "store/startup/DynamicLinkHelper.h"
#include "store/startup/PushNotificationHelper.h"
#include "table/rooms/GameRoomController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// A pointer to something that another part owns.
template <class T>
struct Borrowed {
    // Not to be read directly: it keeps its old value after the owner has died, and Get() is what
    // turns it into null.
    T* pointer = nullptr;
    Lifeline owner;

    T* Get() const { return owner.IsAlive() ? pointer : nullptr; }
};

struct State {
    GAME_STATUSES gameStatus = GAME_STATUSES::ONLINE;
    LOGIN_TYPES loginType = LOGIN_TYPES::OFFLINE;
    bool isApplicationFocus = true;
    bool isApplicationQuit = false;
    bool isDeleteUserRequestSent = false;
    bool managerInited = false;
    bool isNotKeptTold = false;

    // Both belong to screens that may close at any time, so they are kept with a lifeline instead
    // of a bare pointer.
    Borrowed<social::ChallengeSendController> challengeSendController;
    Borrowed<social::IChallengeable> challengeable;
};

/// What lives as long as the owner does. The members die from the last to the first.
struct Owned {
    std::shared_ptr<store::AdMedian> admedian;
    std::shared_ptr<LoginHelper> loginController;
    std::shared_ptr<store::IAPManagerHelper> iapHelper;
    std::shared_ptr<ChallengeReceiveManager> challengeReceiver;
    // Stays empty until the first call of AgeGate(), unlike the services above, which OnInit
    // makes.
    std::shared_ptr<social::AgeGateData> ageGate;
    std::unique_ptr<AnalyticHelper> analyticHelper;

    // The models are shared with callers, so swapping one here does not destroy it while a screen
    // still holds it. That is why Replace disposes the old one explicitly.
    std::shared_ptr<AccountViewModel> account;
    std::shared_ptr<SetNotificationsViewModel> notifications;
    std::shared_ptr<GameSettingsViewModel> settings;
    std::shared_ptr<GameRoomController> roomController;
};

PerRun<State> run;
PerRun<Owned> owned;

// A menu that MenuManager does not have counts as not on screen.
bool IsOnScreen(Menus menu) {
    const BaseOfMenu* screen = MenuManager::GetMenu(menu);
    return screen && screen->IsMenuOnScreen();
}

/// Players watch a race or wait for their turn without touching anything, so the screen must not sleep there.
void OnMenuChange() {
    // Both screens are asked afresh at each menu change, so leaving one of them brings the system
    // setting back without any memory of what was shown before.
    const bool staysAwake = IsOnScreen(Menus::HorseRace) || IsOnScreen(Menus::GameTable);
    const int timeout = staysAwake ? Stage::neverSleep : Stage::systemSleepSetting;
    if (Stage::Current().SleepTimeout() != timeout) Stage::Current().SetSleepTimeout(timeout);
}

/// Once a run: the folder goes on being tried, and a second notice would tell nothing new.
void TellSettingsNotKept() {
    constexpr int noticeSeconds = 5;
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here.
    if (std::exchange(run->isNotKeptTold, true)) return;
    InGameNotification::AddWithLocalizationUnique("DEVICE.CANNOT_KEEP_SETTINGS", noticeSeconds);
}

template <class Model>
void Dispose(const std::shared_ptr<Model>& model) {
    // A slot is null until its first push, and a connection may be lost before that.
    if (model) model->Dispose();
}

/// A screen may still hold the old model, which must not go on listening.
template <class Model>
void Replace(std::shared_ptr<Model>& held, const std::shared_ptr<Model>& successor) {
    // When the same model is pushed again it stays in use and must not be disposed. A model that
    // OnConnectinLost has disposed is still held, so it is disposed once more here: Dispose has to
    // bear a second call.
    if (held != successor) Dispose(held);
    held = successor;
}

}  // namespace

void GameManager::InitManagers() {
    // The flag is set before the work starts, so a call made from within one of these steps also
    // returns at once.
    if (std::exchange(run->managerInited, true)) return;
    RemoteConfigManager::Init();
    store::AnalyticFactory::Instance().EngineLaunched();
    Localization::Init();
}

void GameManager::SetTargetFrame(bool batterySave) {
    constexpr int lowestFrameRate = 25;
    const GameConfigs& configs = GameConfigs::Instance();
    const int wanted = batterySave ? configs.MinFrameRate() : configs.MaxFrameRate();
    // The floor wins over the configuration: a configured rate of 15 becomes 25, while 60 stays
    // 60. Without a stage the call does nothing, which lets OnSetAccountData run in a test without
    // a scene.
    if (Stage::Exists()) Stage::Current().Frames().SetTargetFrameRate(std::max(wanted, lowestFrameRate));
}

void GameManager::OnInit() {
    Logger::Init();
    owned->admedian = std::make_shared<store::AdMedian>();
    owned->loginController = std::make_shared<LoginHelper>();
    owned->iapHelper = std::make_shared<store::IAPManagerHelper>();
    // A first room controller, so that RoomController() is not null before the server has sent any
    // settings. OnSetGameSettings replaces it.
    owned->roomController = std::make_shared<GameRoomController>();
    owned->challengeReceiver = std::make_shared<ChallengeReceiveManager>();
    SetTargetFrame(UserAppSettings().BatterySave());
    store::AdjustHelper::Init();
    store::PushNotificationHelper::Init();
    store::DynamicLinkHelper::Init();
    NativeUtilsFactory::InitializePerformanceGauge();
    store::AnalyticFactory::Instance().GamePlaySceneOpened();
    store::RecordingTrackerManager::Initialize();
}

void GameManager::OnStarted() {
    SFSObserver& hub = SFSObserver::Instance();
    // The handlers are static, and `this` is passed as the listener that they belong to.
    hub.OnSetAccount.AddListener(this, &OnSetAccountData);
    // First, so that the settings and the room controller are in place when the other listeners run.
    hub.OnSetGameSettings.AddListenerToFirst(this, &OnSetGameSettings);
    hub.OnSetNotifications.AddListener(this, &OnSetNotifications);
    hub.OnConnectionLost.AddListener(this, &OnConnectinLost);
    MenuManager::OnMenuChangeEvent().AddListener(this, &OnMenuChange);
    Preferences::OnNotKept().AddListener(this, &TellSettingsNotKept);
    // Saving may have failed before the listener above was added, and that event would be missed.
    // The flag in TellSettingsNotKept keeps the two paths from giving two notices.
    if (!Preferences::IsKept()) TellSettingsNotKept();
    store::AnalyticFactory::Instance().SetUserId(NativeUtilsFactory::DeviceUniqueIdentifier());
    // Its constructor subscribes to the hub by itself, so holding it here is all that it needs to
    // work.
    owned->analyticHelper = std::make_unique<AnalyticHelper>();
}

void GameManager::OnAppFocus(bool hasFocus) {
    run->isApplicationFocus = hasFocus;
}

void GameManager::OnAppQuit() {
    run->isApplicationQuit = true;
}

void GameManager::OnSetAccountData(const std::shared_ptr<AccountViewModel>& account) {
    Replace(owned->account, account);
    // A fresh model, so that the notifications of the previous account do not show under the new
    // one. OnSetNotifications swaps in the real ones when they arrive.
    Replace(owned->notifications, std::make_shared<SetNotificationsViewModel>());
    // The account brings the server's copy of the settings without calling their listeners, so the
    // frame rate is worked out again here.
    SetTargetFrame(UserAppSettings().BatterySave());
}

void GameManager::OnSetGameSettings(const std::shared_ptr<GameSettingsViewModel>& settings) {
    // New settings come with a new room controller, and the old one is disposed even if a caller
    // still holds it.
    Replace(owned->roomController, std::make_shared<GameRoomController>());
    Replace(owned->settings, settings);
}

void GameManager::OnSetNotifications(const std::shared_ptr<SetNotificationsViewModel>& model) {
    Replace(owned->notifications, model);
}

void GameManager::OnConnectinLost() {
    // The slots are not emptied: getters go on returning the disposed models, so a non-null
    // Account() does not prove that there is a connection.
    Dispose(owned->account);
    Dispose(owned->notifications);
    Dispose(owned->settings);
    Dispose(owned->roomController);
}

GAME_STATUSES GameManager::GameStatus() {
    return run->gameStatus;
}

void GameManager::SetGameStatus(GAME_STATUSES status) {
    run->gameStatus = status;
}

LOGIN_TYPES GameManager::LoginType() {
    return run->loginType;
}

void GameManager::SetLoginType(LOGIN_TYPES type) {
    run->loginType = type;
    // The log carries the login type as a key, so the type has to be changed through this setter
    // to keep the two in step.
    Logger::SetCustomKey("login_type", EnumName(type));
}

bool GameManager::IsOffline() {
    return LoginType() == LOGIN_TYPES::OFFLINE;
}

bool GameManager::IsApplicationFocus() {
    return run->isApplicationFocus;
}

bool GameManager::IsApplicationQuit() {
    return run->isApplicationQuit;
}

bool GameManager::IsDeleteUserRequestSent() {
    return run->isDeleteUserRequestSent;
}

void GameManager::SetIsDeleteUserRequestSent(bool isSent) {
    run->isDeleteUserRequestSent = isSent;
}

std::shared_ptr<AccountViewModel> GameManager::Account() {
    return owned->account;
}

std::shared_ptr<GameSettingsViewModel> GameManager::OnlineGameSettings() {
    return owned->settings;
}

std::shared_ptr<SetNotificationsViewModel> GameManager::Notifications() {
    return owned->notifications;
}

std::shared_ptr<GameRoomController> GameManager::RoomController() {
    return owned->roomController;
}

store::AdMedian* GameManager::Admedian() {
    return owned->admedian.get();
}

LoginHelper* GameManager::LoginController() {
    return owned->loginController.get();
}

store::IAPManagerHelper* GameManager::IAPHelper() {
    return owned->iapHelper.get();
}

store::IAPManager* GameManager::IAP() {
    // Asks first whether the purchases are set up, so callers must expect null until then.
    return store::IAPManager::IsInited() ? &store::IAPManager::Instance() : nullptr;
}

ChallengeReceiveManager* GameManager::ChallengeReceiver() {
    return owned->challengeReceiver.get();
}

social::AgeGateData* GameManager::AgeGate() {
    // Read from the cache once, on first use. Later calls return the same object, so changes made
    // through the pointer are seen by every later caller.
    if (!owned->ageGate)
        owned->ageGate = std::make_shared<social::AgeGateData>(social::AgeGateData::LoadFromCacheOrDefault());
    return owned->ageGate.get();
}

UserAppSettings& GameManager::UserAppSettings() {
    return tessel::UserAppSettings::Instance();
}

social::ChallengeSendController* GameManager::ChallengeSendController() {
    return run->challengeSendController.Get();
}

void GameManager::SetChallengeSendController(social::ChallengeSendController* controller, Lifeline owner) {
    // The pointer and its lifeline are replaced together, so a new controller is never judged by
    // the lifeline of the old one.
    run->challengeSendController = {controller, std::move(owner)};
}

social::IChallengeable* GameManager::Challengeable() {
    return run->challengeable.Get();
}

void GameManager::SetChallengeable(social::IChallengeable* challengeable, Lifeline owner) {
    run->challengeable = {challengeable, std::move(owner)};
}

void GameManager::SetPublicChatController(QObject* controller) {
    // With no GameManager the controller is dropped, not remembered for later.
    if (!Instance()) return;
    Instance()->publicChatController = controller;
    if (!controller) return;
    // Instance() is the context object, so Qt drops this connection when the GameManager is
    // destroyed.
    connect(controller, &QObject::destroyed, Instance(), [controller] {
        // A newer controller may have taken the place before the old one dies. If A is set, then
        // B, the end of A finds B here and leaves it alone.
        if (Instance() && Instance()->publicChatController == controller) SetPublicChatController(nullptr);
    });
}

}  // namespace tessel
