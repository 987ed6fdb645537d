#include "app/bridge/NativeUtilsFactory.h"

#include "app/bridge/AndroidUtils.h"
#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/Device.h"
#include "platform/system/Error.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

struct Phone {
    AndroidUtils instanceUtil;
    MICROPHONE_PERMISSION_RESULT currentMicStatus = instanceUtil.HasMicrophonePermission();
    Event<MICROPHONE_PERMISSION_RESULT> onPermissionUpdate;
};

PerRun<Phone> phone;

INativeUtils& InstanceUtil() {
    return phone->instanceUtil;
}

void CheckPermissionChange() {
    const MICROPHONE_PERMISSION_RESULT status = InstanceUtil().HasMicrophonePermission();
    if (std::exchange(phone->currentMicStatus, status) != status) phone->onPermissionUpdate.Execute(status);
}

void OfferMicrophoneSettings() {
    // The box says what the voice chat's notice of a refused microphone said, and more, so it takes that notice's
    // place.
    InGameNotification::RemoveNotificationByUniqeId("VOICE_CHAT.MICROPHONE_PERMISSION");
    InfoBoxArgs dialog = InfoBoxArgs::FromKeys("PERMISSION.MICROPHONE_TITLE", "PERMISSION.MICROPHONE_DESCRIPTION");
    dialog.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    dialog.IsCancelBtnEnable = true;
    dialog.SetOkBtnTextLanguageKey("PERMISSION.GIVE_BTN");
    dialog.OkBtnClickAction = NativeUtilsFactory::OpenSettings;
    MenuManager::ShowInfoBox(dialog);
}

bool IsWebOrStoreScheme(const QString& scheme) {
    return scheme == "http" || scheme == "https" || GameConfigs::Instance().StoreUrlSchemes().contains(scheme);
}

/// A desktop has no share sheet, so the text goes to the clipboard.
void ShowSandboxShareSheet(const QString& text) {
    Device::SetClipboardText(text);
    InGameNotification::AddWithLocalization("SANDBOX.SHARED", {text});
}

}  // namespace

void NativeUtilsFactory::OnInit() {
    Local<LocalSystemBridge>().OnShareSheet.AddListener(this, &ShowSandboxShareSheet);
}

void NativeUtilsFactory::GameFocused(bool hasFocus) {
    if (hasFocus) CheckPermissionChange();
}

QString NativeUtilsFactory::DeviceUniqueIdentifier() {
    return InstanceUtil().DeviceUniqueIdentifier();
}

MICROPHONE_PERMISSION_RESULT NativeUtilsFactory::HasMicrophonePermission() {
    return InstanceUtil().HasMicrophonePermission();
}

void NativeUtilsFactory::RequestMicrophonePermission() {
    if (HasMicrophonePermission() != MICROPHONE_PERMISSION_RESULT::Undetermined) return OfferMicrophoneSettings();
    InstanceUtil().RequestMicrophonePermission();
    CheckPermissionChange();
}

Event<MICROPHONE_PERMISSION_RESULT>& NativeUtilsFactory::OnPermissionUpdate() {
    return phone->onPermissionUpdate;
}

void NativeUtilsFactory::OpenSettings() {
    InstanceUtil().OpenSettings();
}

void NativeUtilsFactory::PrepareReview() {
    InstanceUtil().PrepareReview();
}

void NativeUtilsFactory::OpenReview() {
    InstanceUtil().OpenReview();
}

void NativeUtilsFactory::OpenUrl(const QString& url, OPEN_URL_TYPES type) {
    if (url.isEmpty()) throw Error("url can not null or empty");
    const QString scheme = QUrl(url).scheme();
    if (!IsWebOrStoreScheme(scheme))
        return Logger::LogWarning("Refused to open an address with the scheme \"" + scheme + '"');
    InstanceUtil().OpenUrl(url, type);
}

void NativeUtilsFactory::OpenMail(const QString& mailtoUrl) {
    if (!mailtoUrl.startsWith("mailto:")) throw Error("Not a mail address");
    InstanceUtil().OpenUrl(mailtoUrl, OPEN_URL_TYPES::NEW_TAB);
}

void NativeUtilsFactory::ShareText(const QString& text) {
    InstanceUtil().ShareText(text);
}

bool NativeUtilsFactory::AppInstalled(const QString& package) {
    return InstanceUtil().AppInstalled(package);
}

void NativeUtilsFactory::InitializePerformanceGauge() {
    InstanceUtil().InitializePerformanceGauge();
}

IDFA_AUTHORIZATION_STATUS NativeUtilsFactory::AppTrackingAuthorizationStatus() {
    return InstanceUtil().AppTrackingAuthorizationStatus();
}

void NativeUtilsFactory::RequestTrackingAuthorization(INativeUtils::TrackingCallback callback) {
    InstanceUtil().RequestTrackingAuthorization(std::move(callback));
}

}  // namespace tessel
