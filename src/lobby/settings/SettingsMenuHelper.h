#pragma once

#include "lobby/settings/SettingsToggleItem.h"

namespace tessel::lobby {

/// A panel of setting switches. What changed while it was open goes to the server in one request.
class SettingsMenuHelper : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// When left out, the switches inside it.
    SCENE_LIST(SettingsToggleItem, settingsToggles);

public:
    /// For the panel to call when it opens, and when it closes.
    void SetStartValues();
    void OnHide();

protected:
    void OnCreated() override;
};

}  // namespace tessel::lobby
