/*
 * Fans each analytics event out to a list of backends, so that game code makes one call on the
 * shared instance. The event methods hand a pointer to the matching IAnalytic method to Forward,
 * which calls it on the backends in list order. A backend takes part by overriding the events it
 * wants. A new event needs a method in IAnalytic and one here that forwards it.
 */
#include "store/analytics/AnalyticFactory.h"

#include "platform/system/PerRun.h"
#include "store/analytics/AnalyticAdjust.h"
#include "store/analytics/AnalyticFacebook.h"
#include "store/analytics/AnalyticFirebase.h"

namespace tessel::store {

namespace {

/// Holds the first place for our own collection, which wants no event yet.
class AnalyticInHouse : public IAnalytic {};

}  // namespace

// AnalyticInHouse can be created only because IAnalytic gives every event a body; a pure virtual
// event would break this list. Entries are called in this order, and backends from RegisterEvents
// come after them.
AnalyticFactory::AnalyticFactory()
    : factories{std::make_shared<AnalyticInHouse>(), std::make_shared<AnalyticFacebook>(),
                std::make_shared<AnalyticFirebase>(), std::make_shared<AnalyticAdjust>()} {}

AnalyticFactory& AnalyticFactory::Instance() {
    static PerRun<AnalyticFactory> instance;
    return *instance;
}

// The backend gets the events forwarded from now on; earlier ones are not replayed. It must not be
// null, as Forward dereferences it.
void AnalyticFactory::RegisterEvents(std::shared_ptr<IAnalytic> backend) {
    Instance().factories.push_back(std::move(backend));
}

// The template's body lives in this source file, so its uses belong here too. Arguments travel as
// const references, so one backend cannot move a value away before the next one reads it.
template <class Operation, class... Arguments>
void AnalyticFactory::Forward(Operation operation, const Arguments&... arguments) {
    // Iterates over a copy, so a backend may call RegisterEvents while handling an event without
    // invalidating the loop. With four backends, a fifth added midway misses this event and gets
    // the next.
    for (const auto& backend : std::vector(factories)) std::invoke(operation, *backend, arguments...);
}

void AnalyticFactory::SetUserId(const QString& userId) {
    Forward(&IAnalytic::SetUserId, userId);
}

void AnalyticFactory::StoreOpen(STORE_PATHS path) {
    Forward(&IAnalytic::StoreOpen, path);
}

void AnalyticFactory::LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                                       STORE_PATHS path) {
    Forward(&IAnalytic::LogStartCheckout, price, currencyCode, productId, path);
}

// Adjust needs isProduction to sift out test purchases, while Facebook uses path as the content
// type.
void AnalyticFactory::LogPurchase(const QString& productId, double price, const QString& currencyCode,
                                  const QString& orderId, const QString& receipt, bool isProduction, STORE_PATHS path) {
    Forward(&IAnalytic::LogPurchase, productId, price, currencyCode, orderId, receipt, isProduction, path);
}

void AnalyticFactory::GameStart(GAME_STATUSES gameStatus, GAME_TYPES gameType, int playerCount) {
    Forward(&IAnalytic::GameStart, gameStatus, gameType, playerCount);
}

void AnalyticFactory::GameFinish(GAME_STATUSES gameStatus, GAME_TYPES gameType) {
    Forward(&IAnalytic::GameFinish, gameStatus, gameType);
}

// All reasons pass through here; Firebase picks the one it logs.
void AnalyticFactory::ConnectionLost(const QString& reason) {
    Forward(&IAnalytic::ConnectionLost, reason);
}

void AnalyticFactory::LoginTime(LOGIN_TYPES loginType, float time) {
    Forward(&IAnalytic::LoginTime, loginType, time);
}

void AnalyticFactory::Leaderboard(LEADERBOARD_TYPES type) {
    Forward(&IAnalytic::Leaderboard, type);
}

void AnalyticFactory::LevelUp(int level) {
    Forward(&IAnalytic::LevelUp, level);
}

// The sign matters: Firebase chooses between its earn and spend events by it.
void AnalyticFactory::ChipChanged(qint64 amount) {
    Forward(&IAnalytic::ChipChanged, amount);
}

void AnalyticFactory::Share() {
    Forward(&IAnalytic::Share);
}

void AnalyticFactory::Avatar(const QString& id) {
    Forward(&IAnalytic::Avatar, id);
}

void AnalyticFactory::Gift(const QString& id) {
    Forward(&IAnalytic::Gift, id);
}

void AnalyticFactory::Emoji(const QString& bundleName) {
    Forward(&IAnalytic::Emoji, bundleName);
}

void AnalyticFactory::RateUsShowed(const QString& place) {
    Forward(&IAnalytic::RateUsShowed, place);
}

void AnalyticFactory::RateUsClicked(const QString& place, int rate) {
    Forward(&IAnalytic::RateUsClicked, place, rate);
}

// Adjust books this as ad revenue, Firebase as an "ad_impression" event.
void AnalyticFactory::OnAdRevenuePaidEvent(const QString& adUnitId, const AdInfo& adInfo) {
    Forward(&IAnalytic::OnAdRevenuePaidEvent, adUnitId, adInfo);
}

void AnalyticFactory::RegisterButtonEvent(const QString& buttonPlace, const QString& buttonType) {
    Forward(&IAnalytic::RegisterButtonEvent, buttonPlace, buttonType);
}

// Facebook reports isFinished, while Firebase sends the tutorial and exit types without it.
void AnalyticFactory::TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) {
    Forward(&IAnalytic::TutorialExit, tutorialType, exitType, isFinished);
}

void AnalyticFactory::SettingOpened(const QString& setting, bool state, const QString& place) {
    Forward(&IAnalytic::SettingOpened, setting, state, place);
}

void AnalyticFactory::UserSearchEvent(bool isSuccess) {
    Forward(&IAnalytic::UserSearchEvent, isSuccess);
}

void AnalyticFactory::JoinGame(const QString& path) {
    Forward(&IAnalytic::JoinGame, path);
}

void AnalyticFactory::IdfaPermissionEvent(bool isAllowed) {
    Forward(&IAnalytic::IdfaPermissionEvent, isAllowed);
}

void AnalyticFactory::EngineLaunched() {
    Forward(&IAnalytic::EngineLaunched);
}

void AnalyticFactory::ChallengeEvent(const QString& challengeType) {
    Forward(&IAnalytic::ChallengeEvent, challengeType);
}

void AnalyticFactory::BlockMuteReportEvent(const QString& eventType) {
    Forward(&IAnalytic::BlockMuteReportEvent, eventType);
}

void AnalyticFactory::RoomSelectionTutorial(GAME_TYPES gameType) {
    Forward(&IAnalytic::RoomSelectionTutorial, gameType);
}

void AnalyticFactory::AccountLinkingEvent(const QString& loginType) {
    Forward(&IAnalytic::AccountLinkingEvent, loginType);
}

void AnalyticFactory::TutorialFinishMenuEvent(bool isRestart, TUTORIAL_TYPES tutorialType) {
    Forward(&IAnalytic::TutorialFinishMenuEvent, isRestart, tutorialType);
}

void AnalyticFactory::VoiceChat(const QString& loginState, bool settingOpen, int voicePlayerCount) {
    Forward(&IAnalytic::VoiceChat, loginState, settingOpen, voicePlayerCount);
}

void AnalyticFactory::VoiceLoggedIn(const QString& menu) {
    Forward(&IAnalytic::VoiceLoggedIn, menu);
}

// Empty optionals are passed on as they are, and Firebase then leaves those parameters out.
void AnalyticFactory::LoginStep(LOGIN_STEPS step, std::optional<LOGIN_ERRORS> loginError,
                                std::optional<LOGIN_TYPES> loginType) {
    Forward(&IAnalytic::LoginStep, step, loginError, loginType);
}

void AnalyticFactory::GamePlaySceneOpened() {
    Forward(&IAnalytic::GamePlaySceneOpened);
}

// Firebase reads the duration only when isStart is false.
void AnalyticFactory::LoadingScreen(bool isStart, qint64 loadingDurationInMs) {
    Forward(&IAnalytic::LoadingScreen, isStart, loadingDurationInMs);
}

void AnalyticFactory::LoginMenuOpen(LOGIN_TYPES lastLoginType) {
    Forward(&IAnalytic::LoginMenuOpen, lastLoginType);
}

// In Firebase this and Log go to the crash reporter, not to the event stream.
void AnalyticFactory::SetCustomKey(const QString& key, const QString& value) {
    Forward(&IAnalytic::SetCustomKey, key, value);
}

void AnalyticFactory::Log(const QString& message) {
    Forward(&IAnalytic::Log, message);
}

}  // namespace tessel::store
