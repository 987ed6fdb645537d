#pragma once

#include "platform/system/Json.h"
#include "store/analytics/IAnalytic.h"
#include "store/recording/IRecordingTracker.h"

namespace tessel::store {

/// Runs the usage recording, and marks every analytics event in it.
class SmartlookRecorder : public IRecordingTracker, public IAnalytic {
public:
    bool IsRecording() const override;
    /// Does nothing without a configured key.
    void Initialize() override;
    void StartRecording();
    void StopRecording();
    /// Tells the game server, once, where this player's recordings are.
    void SendVisitorUrl();
    void SetPushToken(const QString& token);
    /// Records one event, with no properties when there are none to send.
    static void RecordEvent(const QString& key, const std::optional<OrderedJson>& properties);

    void StoreOpen(STORE_PATHS path) override;
    void LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                          STORE_PATHS path) override;
    void LogPurchase(const QString& productId, double price, const QString& currencyCode, const QString& orderId,
                     const QString& receipt, bool isProduction, STORE_PATHS path) override;
    void GameStart(GAME_STATUSES gameStatus, GAME_TYPES gameType, int playerCount) override;
    void GameFinish(GAME_STATUSES gameStatus, GAME_TYPES gameType) override;
    void ConnectionLost(const QString& reason) override;
    void LoginTime(LOGIN_TYPES loginType, float time) override;
    void Leaderboard(LEADERBOARD_TYPES type) override;
    void LevelUp(int level) override;
    void ChipChanged(qint64 amount) override;
    void Share() override;
    void Avatar(const QString& id) override;
    void Gift(const QString& id) override;
    void Emoji(const QString& bundleName) override;
    void RateUsShowed(const QString& place) override;
    void RateUsClicked(const QString& place, int rate) override;
    void OnAdRevenuePaidEvent(const QString& adUnitId, const AdInfo& adInfo) override;
    void RegisterButtonEvent(const QString& buttonPlace, const QString& buttonType) override;
    void TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) override;
    void SettingOpened(const QString& setting, bool state, const QString& place) override;
    void UserSearchEvent(bool isSuccess) override;
    void JoinGame(const QString& path) override;
    void IdfaPermissionEvent(bool isAllowed) override;
    void EngineLaunched() override;
    void ChallengeEvent(const QString& challengeType) override;
    void BlockMuteReportEvent(const QString& eventType) override;
    void RoomSelectionTutorial(GAME_TYPES gameType) override;
    void AccountLinkingEvent(const QString& loginType) override;
    void TutorialFinishMenuEvent(bool isRestart, TUTORIAL_TYPES tutorialType) override;
    void VoiceChat(const QString& loginState, bool settingOpen, int voicePlayerCount) override;
    void VoiceLoggedIn(const QString& menu) override;
    void LoginStep(LOGIN_STEPS step, std::optional<LOGIN_ERRORS> loginError,
                   std::optional<LOGIN_TYPES> loginType) override;
    void GamePlaySceneOpened() override;
    void LoadingScreen(bool isStart, qint64 loadingDurationInMs) override;
    void LoginMenuOpen(LOGIN_TYPES lastLoginType) override;

private:
    bool isVisitorUrlSent = false;
};

}  // namespace tessel::store
