/*
 * Translates game events into named Firebase events with parameters, and holds them back until
 * Firebase's dependencies are ready. Events and crash reporter calls alike become callbacks that
 * Report puts in a queue, which it drains at once if the dependencies are ready. Otherwise the
 * entries wait until the check started in the constructor ends as Available, or a later Report
 * finds the dependencies ready. One queue for both services keeps their calls in the order in
 * which they were made.
 */
#include "store/analytics/AnalyticFirebase.h"

#include <cmath>

#include "platform/sfs/BaseEvent.h"
#include "store/startup/FirebaseAppHelper.h"

namespace tessel::store {
namespace {

// Gives the lower-case form used in parameters, so CHIP is sent as "chip".
template <class Enum>
QString Lower(Enum member) {
    return EnumName(member).toLower();
}

/// Halves go to the even tenth.
double RoundToTenth(double value) {
    // With the default rounding mode, 2.25 becomes 22.5, then 22, and returns 2.2, while 2.75
    // gives 28 and returns 2.8.
    return std::nearbyint(value * 10) / 10;
}

}  // namespace

AnalyticFirebase::AnalyticFirebase() {
    // Events can be reported before this check completes; they wait in the queue.
    FirebaseAppHelper::CheckAndFixDependenciesAsync(
        Guarded(this, [this](DependencyStatus status) { OnCheckDependencyComplete(status); }));
}

void AnalyticFirebase::OnCheckDependencyComplete(DependencyStatus status) {
    // Any other status leaves the entries in the queue.
    if (status == DependencyStatus::Available) ProcessEvents();
}

void AnalyticFirebase::LogEvent(const QString& name, IAnalyticsService::Parameters parameters) {
    // The callback may run long after this call has returned, so it owns its name and parameters,
    // and it fetches the service when it runs.
    Report([name, parameters = std::move(parameters)] { IAnalyticsService::Instance().LogEvent(name, parameters); });
}

void AnalyticFirebase::Report(Callback entry) {
    // Enqueuing first, even when ready, keeps a new entry from overtaking those still waiting.
    queue.Enqueue(std::move(entry));
    if (FirebaseAppHelper::IsDependencyReady()) ProcessEvents();
}

// An entry leaves the queue before it runs. If it reports something itself, the nested call drains
// the rest and this loop then finds the queue empty, so nothing runs twice.
void AnalyticFirebase::ProcessEvents() {
    while (queue.Count() > 0) queue.Dequeue()();
}

void AnalyticFirebase::SetUserId(const QString& userId) {
    Report([userId] {
        IAnalyticsService::Instance().SetUserId(userId);
        ICrashReporter::Instance().SetUserId(userId);
    });
}

void AnalyticFirebase::StoreOpen(STORE_PATHS path) {
    LogEvent("store_open", {{"path", EnumName(path)}});
}

void AnalyticFirebase::LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                                        STORE_PATHS path) {
    LogEvent("begin_checkout");
}

void AnalyticFirebase::GameStart(GAME_STATUSES gameStatus, GAME_TYPES gameType, int playerCount) {
    // Any status but ONLINE counts as offline.
    LogEvent(gameStatus == GAME_STATUSES::ONLINE ? "online_game_start" : "offline_game_start",
             {{"game_type", Lower(gameType)}, {"real_player_count", playerCount}});
}

void AnalyticFirebase::GameFinish(GAME_STATUSES gameStatus, GAME_TYPES gameType) {
    LogEvent(gameStatus == GAME_STATUSES::ONLINE ? "online_game_finish" : "offline_game_finish",
             {{"game_type", Lower(gameType)}});
}

void AnalyticFirebase::ConnectionLost(const QString& reason) {
    // Other reasons are dropped without an event.
    if (reason == sfs::ClientDisconnectionReason::UNKNOWN) LogEvent("unknown_connection_lost");
}

void AnalyticFirebase::LoginTime(LOGIN_TYPES loginType, float time) {
    LogEvent("login", {{"method", Lower(loginType)}});
    // The login type is the parameter's name here, not its value, so each type gets a timing
    // parameter of its own.
    LogEvent("login_time", {{Lower(loginType), RoundToTenth(time)}});
}

void AnalyticFirebase::Leaderboard(LEADERBOARD_TYPES type) {
    LogEvent("leaderboard", {{"leaderboard_type", Lower(type)}});
}

void AnalyticFirebase::LevelUp(int level) {
    LogEvent("level_up", {{"level", level}});
}

void AnalyticFirebase::ChipChanged(qint64 amount) {
    // Zero takes the "spend" name as well. The value keeps its sign: a change of -500 is sent as
    // -500, not as 500.
    LogEvent(amount > 0 ? "earn_virtual_currency" : "spend_virtual_currency",
             {{"virtual_currency_name", Lower(PRODUCT_TYPES::CHIP)}, {"value", amount}});
}

void AnalyticFirebase::Share() {
    LogEvent("share", {{"content_type", "fb_feed"}});
}

void AnalyticFirebase::Avatar(const QString& id) {
    LogEvent("avatar", {{"id", id}});
}

void AnalyticFirebase::Gift(const QString& id) {
    LogEvent("gift", {{"id", id}});
}

void AnalyticFirebase::Emoji(const QString& bundleName) {
    LogEvent("emoji", {{"bundle_name", bundleName}});
}

void AnalyticFirebase::RateUsShowed(const QString& place) {
    LogEvent("rate_us_showed", {{"place", place}});
}

void AnalyticFirebase::RateUsClicked(const QString& place, int rate) {
    LogEvent("rate_us_clicked", {{"place", place}, {"rate", rate}});
}

void AnalyticFirebase::OnAdRevenuePaidEvent(const QString& adUnitId, const AdInfo& adInfo) {
    LogEvent("ad_impression", {{"ad_platform", "ApplovinMax"},
                               {"ad_source", adInfo.networkName},
                               {"ad_unit_name", adInfo.adUnitIdentifier},
                               {"ad_format", adInfo.adFormat},
                               {"value", adInfo.revenue},
                               {"currency", "USD"},
                               {"precision", adInfo.revenuePrecision}});
}

void AnalyticFirebase::RegisterButtonEvent(const QString& buttonPlace, const QString& buttonType) {
    // The place itself becomes the event's name, so it has to be valid as one.
    LogEvent(buttonPlace, {{"button_type", buttonType}});
}

void AnalyticFirebase::TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) {
    LogEvent("tutorial_exit", {{"tutorial_type", Lower(tutorialType)}, {"exit_type", exitType}});
}

void AnalyticFirebase::SettingOpened(const QString& setting, bool state, const QString& place) {
    LogEvent("user_setting", {{"setting", setting}, {"setting_state", state ? "on" : "off"}, {"place", place}});
}

void AnalyticFirebase::UserSearchEvent(bool isSuccess) {
    LogEvent("user_search_status", {{"is_success", isSuccess ? "success" : "fail"}});
}

void AnalyticFirebase::JoinGame(const QString& path) {
    LogEvent("join_game", {{"join_path", path}});
}

void AnalyticFirebase::IdfaPermissionEvent(bool isAllowed) {
    LogEvent("idfa", {{"is_allowed", isAllowed ? "yes" : "no"}});
}

void AnalyticFirebase::EngineLaunched() {
    LogEvent("engine_launched");
}

void AnalyticFirebase::ChallengeEvent(const QString& challengeType) {
    LogEvent("challenge", {{"challenge_type", challengeType}});
}

void AnalyticFirebase::BlockMuteReportEvent(const QString& eventType) {
    LogEvent("block_mute_report_event", {{"event_type", eventType}});
}

void AnalyticFirebase::RoomSelectionTutorial(GAME_TYPES gameType) {
    LogEvent("room_selection_tutorial", {{"game_type", Lower(gameType)}});
}

void AnalyticFirebase::AccountLinkingEvent(const QString& loginType) {
    // loginType arrives as text, so it is lowered directly, in the same style as Lower.
    LogEvent("account_linking", {{"link_type", loginType.toLower()}});
}

void AnalyticFirebase::TutorialFinishMenuEvent(bool isRestart, TUTORIAL_TYPES tutorialType) {
    LogEvent("tutorial_finish_menu",
             {{"is_restart", isRestart ? "True" : "False"}, {"tutorial_type", Lower(tutorialType)}});
}

void AnalyticFirebase::VoiceChat(const QString& loginState, bool settingOpen, int voicePlayerCount) {
    LogEvent("voice_chat", {{"vivox_state", loginState},
                            {"setting_state", settingOpen ? "on" : "off"},
                            {"voice_player", voicePlayerCount}});
}

void AnalyticFirebase::VoiceLoggedIn(const QString& menu) {
    LogEvent("voice_logged_in", {{"menu", menu}});
}

void AnalyticFirebase::LoginStep(LOGIN_STEPS step, std::optional<LOGIN_ERRORS> loginError,
                                 std::optional<LOGIN_TYPES> loginType) {
    IAnalyticsService::Parameters parameters{{"step", EnumName(step)}};
    // Absent values are left out instead of being sent empty, so a step without an error has no
    // login_error at all.
    if (loginError) parameters.emplace_back("login_error", EnumName(*loginError));
    if (loginType) parameters.emplace_back("login_type", EnumName(*loginType));
    LogEvent("login_step", std::move(parameters));
}

void AnalyticFirebase::GamePlaySceneOpened() {
    LogEvent("game_play_scene_opened");
}

void AnalyticFirebase::LoadingScreen(bool isStart, qint64 loadingDurationInMs) {
    // A start has no duration yet, so the argument is ignored.
    if (isStart) return LogEvent("loading_screen_started");
    LogEvent("loading_screen_finished", {{"loading_duration", loadingDurationInMs}});
}

void AnalyticFirebase::LoginMenuOpen(LOGIN_TYPES lastLoginType) {
    // EnumName is used without Lower, so unlike in LoginTime the name keeps its case.
    LogEvent("login_menu_open", {{"last_login_type", EnumName(lastLoginType)}});
}

void AnalyticFirebase::SetCustomKey(const QString& key, const QString& value) {
    // Shares the queue with events and log messages, so a key set before a message also reaches
    // the crash reporter before it.
    Report([key, value] { ICrashReporter::Instance().SetCustomKey(key, value); });
}

void AnalyticFirebase::Log(const QString& message) {
    Report([message] { ICrashReporter::Instance().Log(message); });
}

}  // namespace tessel::store
