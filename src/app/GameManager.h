#pragma once

#include <memory>

#include "app/vocabulary/Games.h"
#include "app/vocabulary/Login.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"

namespace tessel {

// Declared only: everything includes this header.
class AccountViewModel;
class ChallengeReceiveManager;
class ExternalCoroutine;
class GameHUD;
class GamePlayControl;
class GameRoomController;
class GameSettingsViewModel;
class LoginHelper;
class SetNotificationsViewModel;
class ThemeController;
class UICommonSprites;
class UserAppSettings;

namespace offline {
class OfflineGameController;
}

namespace social {
class AgeGateData;
class ChallengeSendController;
class GlobalChatController;
class IChallengeable;
class PublicChatController;
}  // namespace social

namespace store {
class AdMedian;
class AdMedianHelper;
class CardPackController;
class IAPManager;
class IAPManagerHelper;
}  // namespace store

namespace tutorials {
class TutorialController;
}

/// The app-wide owner: it creates the long-lived services and keeps what the server sends after sign-in.
/// Everything is read statically, as in `GameManager::Account()`, and is null until it exists.
class GameManager : public SceneNode, public SingletonComponent<GameManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(QObject, gamePlayController);
    SCENE_OPTIONAL(QObject, gameHud);
    SCENE_OPTIONAL(QObject, offlineGameController);
    SCENE_OPTIONAL(QObject, uiCommonSprites);
    SCENE_OPTIONAL(QObject, admedianHelper);
    SCENE_OPTIONAL(QObject, themeController);
    SCENE_OPTIONAL(QObject, externalCoroutine);
    SCENE_OPTIONAL(QObject, cardPackController);
    SCENE_OPTIONAL(QObject, globalChatController);
    SCENE_OPTIONAL(QObject, tutorialController);
    SCENE_OPTIONAL(QObject, publicChatController);

public:
    /// Starts what the loading scene needs. A second call does nothing.
    static void InitManagers();
    static void SetTargetFrame(bool batterySave);

    static GAME_STATUSES GameStatus();
    static void SetGameStatus(GAME_STATUSES status);
    static LOGIN_TYPES LoginType();
    static void SetLoginType(LOGIN_TYPES type);
    /// Also true before the first sign-in.
    static bool IsOffline();
    static bool IsApplicationFocus();
    /// From here on nothing needs cleaning up, and nothing should be sent.
    static bool IsApplicationQuit();
    static bool IsDeleteUserRequestSent();
    static void SetIsDeleteUserRequestSent(bool isSent);

    // What the server sent. After a lost connection these are disposed, but stay readable until the next sign-in.
    static std::shared_ptr<AccountViewModel> Account();
    static std::shared_ptr<GameSettingsViewModel> OnlineGameSettings();
    static std::shared_ptr<SetNotificationsViewModel> Notifications();
    static std::shared_ptr<GameRoomController> RoomController();

    // The handlers of the server's pushes. A test without a scene may call them itself.
    static void OnSetAccountData(const std::shared_ptr<AccountViewModel>& account);
    static void OnSetGameSettings(const std::shared_ptr<GameSettingsViewModel>& settings);
    static void OnSetNotifications(const std::shared_ptr<SetNotificationsViewModel>& model);
    static void OnConnectinLost();

    // The services of the whole run.
    static store::AdMedian* Admedian();
    static LoginHelper* LoginController();
    static store::IAPManagerHelper* IAPHelper();
    static store::IAPManager* IAP();
    static ChallengeReceiveManager* ChallengeReceiver();
    static social::AgeGateData* AgeGate();
    static tessel::UserAppSettings& UserAppSettings();

    // Set by the screens that own them, and forgotten when `owner` dies.
    static social::ChallengeSendController* ChallengeSendController();
    static void SetChallengeSendController(social::ChallengeSendController* controller, Lifeline owner);
    static social::IChallengeable* Challengeable();
    static void SetChallengeable(social::IChallengeable* challengeable, Lifeline owner);

    // The components that GameScene.qml names. They are templates only so that their types may stay incomplete here.
    template <class T = tessel::GamePlayControl>
    static T* GamePlayControl() {
        return Reference<T>(&GameManager::gamePlayController);
    }
    template <class T = GameHUD>
    static T* GameHud() {
        return Reference<T>(&GameManager::gameHud);
    }
    template <class T = offline::OfflineGameController>
    static T* OfflineGameController() {
        return Reference<T>(&GameManager::offlineGameController);
    }
    template <class T = UICommonSprites>
    static T* UiCommonSprites() {
        return Reference<T>(&GameManager::uiCommonSprites);
    }
    template <class T = store::AdMedianHelper>
    static T* AdmedianHelper() {
        return Reference<T>(&GameManager::admedianHelper);
    }
    template <class T = tessel::ThemeController>
    static T* ThemeController() {
        return Reference<T>(&GameManager::themeController);
    }
    template <class T = tessel::ExternalCoroutine>
    static T* ExternalCoroutine() {
        return Reference<T>(&GameManager::externalCoroutine);
    }
    template <class T = store::CardPackController>
    static T* CardPackController() {
        return Reference<T>(&GameManager::cardPackController);
    }
    template <class T = social::GlobalChatController>
    static T* GlobalChatController() {
        return Reference<T>(&GameManager::globalChatController);
    }
    template <class T = tutorials::TutorialController>
    static T* TutorialController() {
        return Reference<T>(&GameManager::tutorialController);
    }
    template <class T = social::PublicChatController>
    static T* PublicChatController() {
        return Reference<T>(&GameManager::publicChatController);
    }
    static void SetPublicChatController(QObject* controller);

protected:
    void OnInit() override;
    void OnStarted() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;

private:
    template <class T>
    static T* Reference(QObject* GameManager::*reference) {
        return Instance() ? qobject_cast<T*>(Instance()->*reference) : nullptr;
    }
};

}  // namespace tessel
