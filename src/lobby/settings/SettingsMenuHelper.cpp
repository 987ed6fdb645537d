/*
 * Finds a panel's switches, lets each note its stored value on opening, and gathers the changed
 * ones on closing.
 */
#include "lobby/settings/SettingsMenuHelper.h"

#include "app/GameManager.h"

namespace tessel::lobby {

void SettingsMenuHelper::OnCreated() {
    // A list given by the scene is kept as it is; otherwise the whole subtree is searched.
    if (!settingsToggles.isEmpty()) return;
    for (QQuickItem* item : Scene::Subtree(this)) {
        if (auto* toggle = qobject_cast<SettingsToggleItem*>(item)) settingsToggles.append(toggle);
    }
}

void SettingsMenuHelper::SetStartValues() {
    for (SettingsToggleItem* toggle : settingsToggles) toggle->SetStartValue();
}

void SettingsMenuHelper::OnHide() {
    std::vector<USER_APP_SETTINGS> settings;
    std::vector<bool> values;
    for (const SettingsToggleItem* toggle : settingsToggles) {
        // Compares only the ends of the visit: off, on and off again counts as no change.
        if (!toggle->DoesNeedToSendServer()) continue;
        settings.push_back(toggle->ServerSendName());
        values.push_back(toggle->CurrentStatus());
        // The frame rate follows a changed battery switch only now, not at the touch.
        if (toggle->ServerSendName() == USER_APP_SETTINGS::batterySave)
            GameManager::SetTargetFrame(toggle->CurrentStatus());
    }
    // The two lists run in parallel: each value belongs to the setting at the same index.
    if (!settings.empty()) UserAppSettings::Instance().SendToServer(settings, values);
}

}  // namespace tessel::lobby
