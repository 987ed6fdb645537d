#include "net/login/LoginBoxes.h"

#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "net/login/LoginMenu.h"
#include "platform/system/Log.h"

namespace tessel::LoginBoxes {
namespace {

using enum LOGIN_ERRORS;
using Localization::GetText;

constexpr char genericKey[] = "SOMETHING_WENT_WRONG";

/// The text keys of the sign-in errors. A title's key is the message's with "_TITLE".
const std::map<LOGIN_ERRORS, QString> platformErrorKeys{
    {FACEBOOK_INIT_ERROR, "FACEBOOK_INIT_ERROR"},
    {FACEBOOK_LOGIN_ERROR, "FACEBOOK_LOGIN_ERROR"},
    {FACEBOOK_LOGIN_USER_CANCEL, "FACEBOOK_LOGIN_USER_CANCEL"},
    {GPGS_AUTH_CODE_NOT_VALID, "GPGS_AUTH_CODE_NOT_VALID"},
    {GPGS_LOGIN_USER_CANCEL, "GPGS_LOGIN_USER_CANCEL"},
    {GOOGLE_USER_CANCEL, "GPGS_LOGIN_USER_CANCEL"},
    {GOOGLE_ERROR, "GPGS_LOGIN_USER_CANCEL"},
    {APPLE_LOGIN_NOT_SUPPORTED, "APPLE_LOGIN_NOT_SUPPORTED"},
    {APPLE_LOGIN_CANCELED, "APPLE_LOGIN_CANCELED"},
    {APPLE_LOGIN_INVALID_RESPONSE, "APPLE_LOGIN_CANCELED"},
    {APPLE_LOGIN_FAILED, "APPLE_LOGIN_CANCELED"},
};

/// The same for the refusals that need only words.
const std::map<LOGIN_ERRORS, QString> refusalKeys{
    {GUEST_LOGIN_DEACTIVATED, "GAME_BLOCKED_FOR_GUESTS"},
    {FACEBOOK_TOKEN_INVALID, "FACEBOOK_USER_ID_MISMATCH"},
    {GPGS_TOKEN_INVALID, "FACEBOOK_USER_ID_MISMATCH"},
    {APPLE_TOKEN_INVALID, "FACEBOOK_USER_ID_MISMATCH"},
    {SESSION_ALREADY_EXPIRED, "SERVER_BUSY"},
    {SERVER_BUSY, "SERVER_BUSY"},
    {FB_LOGIN_DEACTIVATED, "FB_AUTH_PLATFORM_DOWN"},
    {GPGS_LOGIN_DEACTIVATED, "GPGS_AUTH_PLATFORM_DOWN"},
    {APPLE_LOGIN_DEACTIVATED, "APPLE_LOGIN_DEACTIVATED"},
};

InfoBoxArgs Titled(const QString& key, const TextParams& parameters = {}) {
    return {GetText(key + "_TITLE"), GetText(key, parameters)};
}

InfoBoxArgs WithErrorCode(const QString& key, LOGIN_ERRORS error) {
    return {GetText(key + "_TITLE"), GetLocalizationWithErrorCode(key, error)};
}

InfoBoxArgs ForceUpdate(const SFSError::VersionError& version) {
    InfoBoxArgs box = Titled("FORCE_UPDATE", {Markup::FromServer(version.whatsNew)});
    box.SetOkBtnTextLanguageKey("FORCE_UPDATE_OK_BTN");
    box.SetCancelBtnTextLanguageKey("FORCE_UPDATE_CANCEL_BTN");
    box.IsCancelBtnEnable = GameConfigs::Instance().IsOfflineActive();
    box.messageTextAligment = Qt::AlignLeft;
    box.OkBtnClickAction = [link = version.link] { NativeUtilsFactory::OpenUrl(link, OPEN_URL_TYPES::SELF); };
    box.CancelBtnClickAction = LoginMenu::PlayOffline;
    return box;
}

/// The time of day on the device's clock; a text that is no date is shown as it stands.
QString TimeOfDay(const QString& dateTime) {
    const QDateTime parsed = QDateTime::fromString(dateTime, Qt::ISODate);
    if (parsed.isValid()) return parsed.toLocalTime().toString("HH:mm");
    Log::Warning("The end of the maintenance is not a date: " + dateTime);
    return Markup::Escape(dateTime);
}

}  // namespace

QString GetLocalizationWithErrorCode(const QString& key, LOGIN_ERRORS error) {
    return QString("%1 (%2)").arg(GetText(key), GetText("ERROR_CODE", {int(error)}));
}

InfoBoxArgs SomethingWentWrong(LOGIN_ERRORS error) {
    return WithErrorCode(genericKey, error);
}

InfoBoxArgs ForPlatformError(LOGIN_ERRORS error) {
    InfoBoxArgs box =
        WithErrorCode(platformErrorKeys.contains(error) ? platformErrorKeys.at(error) : genericKey, error);
    if (error != FACEBOOK_INIT_ERROR) box.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    return box;
}

InfoBoxArgs ForRefusal(const SFSError& refusal) {
    const LOGIN_ERRORS error = refusal.ErrorData().genericErrorType;
    const auto* version = refusal.ErrorDataAs<SFSError::VersionError>();
    if (version && error == FORCE_UPDATE) return ForceUpdate(*version);
    if (const auto* ban = refusal.ErrorDataAs<SFSError::BanError>())
        return Titled("USER_IS_BANNED", {ban->openDate.toString("dd/MM/yyyy HH:mm")});
    if (error == MAINTANCE) return GetMaintenanceInfoBox({});
    if (refusalKeys.contains(error)) return Titled(refusalKeys.at(error));

    const auto code = SFS_ERROR_CODES(refusal.ErrorData().errorCode);
    if (code == SFS_ERROR_CODES::ZONE_IS_FULL || code == SFS_ERROR_CODES::SERVER_IS_FULL)
        return InfoBoxArgs::FromKeys("SERVER_FULL_TITLE", "SERVER_FULL_MESSAGE");
    return SomethingWentWrong(error);
}

InfoBoxArgs GetMaintenanceInfoBox(const QString& plannedFinishAt, bool isBetRefunded) {
    InfoBoxArgs box =
        InfoBoxArgs::FromKeys("MAINTENANCE_MODE_TITLE", isBetRefunded ? "MAINTENANCE_CHIP" : "MAINTENANCE");
    if (!plannedFinishAt.isEmpty())
        box.Message += GetText("MAINTENANCE_MODE_OPEN_TIME") + ' ' + TimeOfDay(plannedFinishAt);
    return box;
}

}  // namespace tessel::LoginBoxes
