/*
 * Declares the app's analytics events as virtual methods with empty bodies, so a backend that
 * overrides a few of them ignores the rest without further code. The event methods return nothing,
 * so a caller does not learn from here whether a backend took an event. AdInfo travels with the ad
 * revenue event as a plain bundle of values.
 */
#pragma once

#include "app/vocabulary/Games.h"
#include "app/vocabulary/Login.h"
#include "app/vocabulary/Products.h"
#include "app/vocabulary/Tutorials.h"

namespace tessel::store {

/// What the ad network tells about one impression.
struct AdInfo {
    // The strings start out null by themselves, while `revenue` needs its initializer: a
    // default-created AdInfo would otherwise hold an indeterminate number.
    QString networkName;
    QString adUnitIdentifier;
    QString adFormat;
    /// In US dollars.
    double revenue = 0;
    QString revenuePrecision;
    QString placement;
};

/// Everything that the app reports about what the player does. A backend overrides what its service wants to hear.
class IAnalytic {
public:
    // Lets a backend be destroyed through a pointer to this interface with its own destructor
    // still run.
    virtual ~IAnalytic() = default;

    // A backend has to repeat the parameter types exactly. Marked `override`, a mismatch fails to
    // compile; without the mark it becomes a separate method, and a call through the interface
    // still lands in the empty body here.
    virtual void SetUserId(const QString& userId) {}
    virtual void StoreOpen(STORE_PATHS path) {}
    // Price and currency come before the product here, while LogPurchase takes the product first.
    // Neighbouring strings can be swapped without a compile error.
    virtual void LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                                  STORE_PATHS path) {}
    virtual void LogPurchase(const QString& productId, double price, const QString& currencyCode,
                             const QString& orderId, const QString& receipt, bool isProduction, STORE_PATHS path) {}
    virtual void GameStart(GAME_STATUSES gameStatus, GAME_TYPES gameType, int playerCount) {}
    virtual void GameFinish(GAME_STATUSES gameStatus, GAME_TYPES gameType) {}
    virtual void ConnectionLost(const QString& reason) {}
    virtual void LoginTime(LOGIN_TYPES loginType, float time) {}
    virtual void Leaderboard(LEADERBOARD_TYPES type) {}
    virtual void LevelUp(int level) {}
    virtual void ChipChanged(qint64 amount) {}
    virtual void Share() {}
    virtual void Avatar(const QString& id) {}
    virtual void Gift(const QString& id) {}
    virtual void Emoji(const QString& bundleName) {}
    virtual void RateUsShowed(const QString& place) {}
    virtual void RateUsClicked(const QString& place, int rate) {}
    // `adInfo` is a reference, so a backend that reports after the call has returned needs its own
    // copy.
    virtual void OnAdRevenuePaidEvent(const QString& adUnitId, const AdInfo& adInfo) {}
    virtual void RegisterButtonEvent(const QString& buttonPlace, const QString& buttonType) {}
    virtual void TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) {}
    virtual void SettingOpened(const QString& setting, bool state, const QString& place) {}
    virtual void UserSearchEvent(bool isSuccess) {}
    virtual void JoinGame(const QString& path) {}
    virtual void IdfaPermissionEvent(bool isAllowed) {}
    virtual void EngineLaunched() {}
    virtual void ChallengeEvent(const QString& challengeType) {}
    virtual void BlockMuteReportEvent(const QString& eventType) {}
    virtual void RoomSelectionTutorial(GAME_TYPES gameType) {}
    virtual void AccountLinkingEvent(const QString& loginType) {}
    virtual void TutorialFinishMenuEvent(bool isRestart, TUTORIAL_TYPES tutorialType) {}
    virtual void VoiceChat(const QString& loginState, bool settingOpen, int voicePlayerCount) {}
    virtual void VoiceLoggedIn(const QString& menu) {}
    // An empty optional says that the step has no error, or no login type, to tell.
    virtual void LoginStep(LOGIN_STEPS step, std::optional<LOGIN_ERRORS> loginError,
                           std::optional<LOGIN_TYPES> loginType) {}
    virtual void GamePlaySceneOpened() {}
    virtual void LoadingScreen(bool isStart, qint64 loadingDurationInMs) {}
    virtual void LoginMenuOpen(LOGIN_TYPES lastLoginType) {}
    virtual void SetCustomKey(const QString& key, const QString& value) {}
    virtual void Log(const QString& message) {}
};

}  // namespace tessel::store
