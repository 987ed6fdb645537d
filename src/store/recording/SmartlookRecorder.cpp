#include "store/recording/SmartlookRecorder.h"

#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "platform/services/UsageRecording.h"
#include "platform/system/Json.h"
#include "protocol/zone/ZoneMessages.h"

namespace tessel::store {
namespace {

/// A value as the service wants it: always a text, or null for an absent one.
struct Property {
    Property(const QString& value) : json(value.isNull() ? QJsonValue() : value) {}
    Property(bool flag) : json(flag ? "True" : "False") {}
    Property(int number) : json(QString::number(number)) {}
    Property(qint64 number) : json(QString::number(number)) {}
    Property(float number) : json(QString::number(number, 'g', 7)) {}
    Property(double number) : json(QString::number(number, 'f', QLocale::FloatingPointShortest)) {}
    Property(const AdInfo& ad)
        : json(QStringList{ad.adUnitIdentifier, ad.adFormat, ad.networkName, ad.placement, QString::number(ad.revenue),
                           ad.revenuePrecision}
                   .join(", ")) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Property(Enum member) : json(EnumName(member)) {}
    template <class Enum>
    Property(std::optional<Enum> member) : json(member ? EnumName(*member) : "") {}

    QJsonValue json;
};

IUsageRecording& Service() {
    return IUsageRecording::Instance();
}

void TrackEvent(const QString& key) {
    SmartlookRecorder::RecordEvent(key, std::nullopt);
}

void TrackEvent(const QString& key, std::initializer_list<std::pair<const char*, Property>> properties) {
    OrderedJson json;
    for (const auto& [name, value] : properties) json.Set(name, value.json);
    SmartlookRecorder::RecordEvent(key, json);
}

}  // namespace

void SmartlookRecorder::RecordEvent(const QString& key, const std::optional<OrderedJson>& properties) {
    // Only an event without properties goes without them: an empty set is sent as "{}".
    Service().TrackCustomEvent(key, properties ? properties->ToText() : QString());
}

bool SmartlookRecorder::IsRecording() const {
    return Service().IsRecording();
}

void SmartlookRecorder::Initialize() {
    const QString key = GameConfigs::Instance().SmartlookSdkKey();
    if (key.isEmpty()) return;
    Service().SetupAndStartRecording(key);
    Service().SetUserIdentifier(NativeUtilsFactory::DeviceUniqueIdentifier());
}

void SmartlookRecorder::StartRecording() {
    if (!IsRecording()) Service().StartRecording();
}

void SmartlookRecorder::StopRecording() {
    if (IsRecording()) Service().StopRecording();
}

void SmartlookRecorder::SendVisitorUrl() {
    if (!isVisitorUrlSent)
        isVisitorUrlSent = SetRecordingTrackerVisitorUrlRequest(Service().DashboardVisitorUrl()).Send();
}

void SmartlookRecorder::SetPushToken(const QString& token) {
    TrackEvent("set_push_token", {{"push_token", token}});
}

void SmartlookRecorder::StoreOpen(STORE_PATHS path) {
    TrackEvent("store_open", {{"path", path}});
}

void SmartlookRecorder::LogStartCheckout(double price, const QString& currencyCode, const QString& productId,
                                         STORE_PATHS path) {
    TrackEvent("start_checkout",
               {{"price", price}, {"currency_code", currencyCode}, {"product_id", productId}, {"path", path}});
}

void SmartlookRecorder::LogPurchase(const QString& productId, double price, const QString& currencyCode,
                                    const QString& orderId, const QString& receipt, bool isProduction,
                                    STORE_PATHS path) {
    // The receipt proves the purchase, so only the game server gets it.
    TrackEvent("purchase", {{"product_id", productId},
                            {"price", price},
                            {"currency_code", currencyCode},
                            {"order_id", orderId},
                            {"is_production", isProduction},
                            {"path", path}});
}

void SmartlookRecorder::GameStart(GAME_STATUSES gameStatus, GAME_TYPES gameType, int playerCount) {
    TrackEvent("game_start", {{"game_status", gameStatus}, {"game_type", gameType}, {"player_count", playerCount}});
}

void SmartlookRecorder::GameFinish(GAME_STATUSES gameStatus, GAME_TYPES gameType) {
    TrackEvent("game_finish", {{"game_status", gameStatus}, {"game_type", gameType}});
}

void SmartlookRecorder::ConnectionLost(const QString& reason) {
    TrackEvent("connection_lost", {{"reason", reason}});
}

void SmartlookRecorder::LoginTime(LOGIN_TYPES loginType, float time) {
    TrackEvent("login_time", {{"login_type", loginType}, {"time", time}});
}

void SmartlookRecorder::Leaderboard(LEADERBOARD_TYPES type) {
    TrackEvent("leaderboard", {{"type", type}});
}

void SmartlookRecorder::LevelUp(int level) {
    TrackEvent("level_up", {{"level", level}});
}

void SmartlookRecorder::ChipChanged(qint64 amount) {
    TrackEvent("chip_changed", {{"amount", amount}});
}

void SmartlookRecorder::Share() {
    TrackEvent("share");
}

void SmartlookRecorder::Avatar(const QString& id) {
    TrackEvent("avatar", {{"id", id}});
}

void SmartlookRecorder::Gift(const QString& id) {
    TrackEvent("gift", {{"id", id}});
}

void SmartlookRecorder::Emoji(const QString& bundleName) {
    TrackEvent("emoji", {{"bundle_name", bundleName}});
}

void SmartlookRecorder::RateUsShowed(const QString& place) {
    TrackEvent("rate_us_showed", {{"place", place}});
}

void SmartlookRecorder::RateUsClicked(const QString& place, int rate) {
    TrackEvent("rate_us_clicked", {{"place", place}, {"rate", rate}});
}

void SmartlookRecorder::OnAdRevenuePaidEvent(const QString& adUnitId, const AdInfo& adInfo) {
    TrackEvent("ad_revenue_paid_event", {{"ad_unit_id", adUnitId}, {"ad_info", adInfo}});
}

void SmartlookRecorder::RegisterButtonEvent(const QString& buttonPlace, const QString& buttonType) {
    TrackEvent("button_click", {{"button_place", buttonPlace}, {"button_type", buttonType}});
}

void SmartlookRecorder::TutorialExit(TUTORIAL_TYPES tutorialType, const QString& exitType, bool isFinished) {
    TrackEvent("tutorial_exit",
               {{"tutorial_type", tutorialType}, {"exit_type", exitType}, {"is_finished", isFinished}});
}

void SmartlookRecorder::SettingOpened(const QString& setting, bool state, const QString& place) {
    TrackEvent("setting_opened", {{"setting", setting}, {"state", state}, {"place", place}});
}

void SmartlookRecorder::UserSearchEvent(bool isSuccess) {
    TrackEvent("user_search", {{"is_success", isSuccess}});
}

void SmartlookRecorder::JoinGame(const QString& path) {
    TrackEvent("join_game", {{"path", path}});
}

void SmartlookRecorder::IdfaPermissionEvent(bool isAllowed) {
    TrackEvent("idfa_permission", {{"is_allowed", isAllowed}});
}

void SmartlookRecorder::EngineLaunched() {
    TrackEvent("engine_launch");
}

void SmartlookRecorder::ChallengeEvent(const QString& challengeType) {
    TrackEvent("challenge", {{"challenge_type", challengeType}});
}

void SmartlookRecorder::BlockMuteReportEvent(const QString& eventType) {
    TrackEvent("block_mute_report", {{"event_type", eventType}});
}

void SmartlookRecorder::RoomSelectionTutorial(GAME_TYPES gameType) {
    TrackEvent("room_selection_tutorial", {{"game_type", gameType}});
}

void SmartlookRecorder::AccountLinkingEvent(const QString& loginType) {
    TrackEvent("account_linking", {{"login_type", loginType}});
}

void SmartlookRecorder::TutorialFinishMenuEvent(bool isRestart, TUTORIAL_TYPES tutorialType) {
    TrackEvent("tutorial_finished_menu", {{"is_restart", isRestart}, {"tutorial_type", tutorialType}});
}

void SmartlookRecorder::VoiceChat(const QString& loginState, bool settingOpen, int voicePlayerCount) {
    TrackEvent("voice_chat", {{"login_state", loginState},
                              {"is_voice_chat_setting_open", settingOpen},
                              {"voice_player_count", voicePlayerCount}});
}

void SmartlookRecorder::VoiceLoggedIn(const QString& menu) {
    TrackEvent("voice_logged_in", {{"menu", menu}});
}

void SmartlookRecorder::LoginStep(LOGIN_STEPS step, std::optional<LOGIN_ERRORS> loginError,
                                  std::optional<LOGIN_TYPES> loginType) {
    TrackEvent("login_step", {{"step", step}, {"login_error", loginError}, {"login_type", loginType}});
}

void SmartlookRecorder::GamePlaySceneOpened() {
    TrackEvent("game_play_scene_opened");
}

void SmartlookRecorder::LoadingScreen(bool isStart, qint64 loadingDurationInMs) {
    if (isStart) return TrackEvent("loading_screen_started");
    TrackEvent("loading_screen_finished", {{"loading_duration", loadingDurationInMs}});
}

void SmartlookRecorder::LoginMenuOpen(LOGIN_TYPES lastLoginType) {
    TrackEvent("login_menu_open", {{"last_login_type", lastLoginType}});
}

}  // namespace tessel::store
