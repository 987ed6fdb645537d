#pragma once

#include "app/settings/UserAppSettings.h"
#include "platform/scene/widgets/Toggle.h"
#include "ui/states/UIColorGroup.h"
#include "ui/states/UIImageGroup.h"

namespace tessel::lobby {

/// The switch of one user setting. A touch is stored at once; its SettingsMenuHelper tells the server later.
class SettingsToggleItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, itemToggle);
    SCENE_ENUM(USER_APP_SETTINGS, serverSendName, USER_APP_SETTINGS::showMessages);
    SCENE_VALUE(bool, sendServerIfChange, true);
    /// Where analytics is told that the change was made.
    SCENE_VALUE(QString, place, "none");
    // Looks that follow the value: 0 for off and 1 for on.
    SCENE_OPTIONAL(UIImageGroup, imageUpdater);
    SCENE_OPTIONAL(UIColorGroup, colorUpdater);
    SCENE_VALUE(bool, useUpdaters, true);

public:
    bool CurrentStatus() const { return currentStatus; }
    USER_APP_SETTINGS ServerSendName() const { return serverSendName; }
    bool DoesNeedToSendServer() const { return sendServerIfChange && startStatus != currentStatus; }
    Toggle* ItemToggle() const { return itemToggle; }

    /// Shows the stored value, and notes it to compare with when the panel closes.
    virtual void SetStartValue();
    virtual void SetStatus(bool value, const std::optional<QString>& customPlace = {});

protected:
    /// Whether a change goes to the server at once.
    virtual bool SendToServer() const { return false; }
    void OnCreated() override;
    void UpdateUI();

    bool startStatus = false;
    bool currentStatus = false;
    /// The server had not heard of the value before the panel opened.
    bool wasUnsent = false;

private:
    void OnToggleValueChange(bool isOn);
};

/// The voice-chat switch, which stays off without the microphone permission.
class MicrophoneToggleItem : public SettingsToggleItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetStartValue() override;
    void SetStatus(bool value, const std::optional<QString>& customPlace = {}) override;

protected:
    bool SendToServer() const override { return true; }
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnSettingChanged(USER_APP_SETTINGS setting, bool open, const QString& place);

    /// Opening a panel is no reason to ask for the permission.
    bool startValueLock = false;
    Subscriptions listening;
};

}  // namespace tessel::lobby
