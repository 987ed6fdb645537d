/*
 * Carries a setting between its toggle, the stored user settings and the server. Every touch
 * passes through SetStatus, which redraws the switch and stores the value; SendToServer() decides
 * whether it is also sent at once or waits for the panel to close. The microphone switch takes the
 * same path, but lets the permission overrule the value first.
 */
#include "lobby/settings/SettingsToggleItem.h"

#include "app/audio/AudioManager.h"
#include "app/bridge/NativeUtilsFactory.h"

namespace tessel::lobby {

namespace {

bool HasPermission() {
    return NativeUtilsFactory::HasMicrophonePermission() == MICROPHONE_PERMISSION_RESULT::Granted;
}

}  // namespace

void SettingsToggleItem::OnCreated() {
    // OnToggleValueChange plays a sound of its own, and the toggle's click would double it.
    itemToggle->clickSound = false;
    itemToggle->OnValueChanged.AddListener(this, &SettingsToggleItem::OnToggleValueChange);
}

void SettingsToggleItem::SetStartValue() {
    // The value and its unsent mark are both read before SetStatus, which may write them anew.
    startStatus = UserAppSettings::Instance().GetAppSettings(serverSendName);
    wasUnsent = UserAppSettings::Instance().IsUnsent(serverSendName);
    SetStatus(startStatus);
}

// If the setting started off and was already sent, switching it on marks it unsent, and switching
// it off again lifts the mark. A mark from before the panel opened stays either way.
void SettingsToggleItem::SetStatus(bool value, const std::optional<QString>& customPlace) {
    currentStatus = value;
    UpdateUI();
    UserAppSettings& settings = UserAppSettings::Instance();
    settings.SetAppSettings(serverSendName, value, SendToServer(), customPlace.value_or(place));
    // Until its panel closes and sends it, a kill would lose it.
    if (sendServerIfChange && !SendToServer()) settings.SetUnsent(serverSendName, wasUnsent || value != startStatus);
}

void SettingsToggleItem::UpdateUI() {
    if (useUpdaters && imageUpdater) imageUpdater->SetState(currentStatus ? 1 : 0);
    if (useUpdaters && colorUpdater) colorUpdater->SetState(currentStatus ? 1 : 0);
    // Without notice, or the toggle would call SetStatus again.
    itemToggle->SetIsOnWithoutNotify(currentStatus);
}

void SettingsToggleItem::OnToggleValueChange(bool isOn) {
    AudioManager::Play(SOUNDS::TOOLTIP);
    SetStatus(isOn);
}

void MicrophoneToggleItem::OnActivated() {
    listening.Add(UserAppSettings::Instance().OnChange(ServerSendName()), this,
                  &MicrophoneToggleItem::OnSettingChanged);
}

void MicrophoneToggleItem::SetStartValue() {
    // The base method calls the SetStatus override below, so the lock has to span that whole call.
    startValueLock = true;
    SettingsToggleItem::SetStartValue();
    startValueLock = false;
}

void MicrophoneToggleItem::SetStatus(bool value, const std::optional<QString>& customPlace) {
    // Only a step from off to on asks for the permission; storing the same value again does not.
    const bool isSwitchedOn = value && !currentStatus && !startValueLock;
    if (isSwitchedOn && !HasPermission()) NativeUtilsFactory::RequestMicrophonePermission();
    // The permission is checked afresh after the request. If it is not granted by then, off is
    // stored and the toggle returns to off.
    SettingsToggleItem::SetStatus(value && HasPermission(), customPlace);
    // The server has heard of it already.
    startStatus = currentStatus;
}

void MicrophoneToggleItem::OnSettingChanged(USER_APP_SETTINGS, bool open, const QString&) {
    // The setting has already changed, so it is only shown here; SetStatus would store and send it
    // again.
    currentStatus = open;
    UpdateUI();
}

}  // namespace tessel::lobby
