#pragma once

#include "platform/scene/widgets/Toggle.h"

namespace tessel {

/// Hides a toggle's background while it is on.
class UISpriteToggle : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, toggle);
    SCENE_REF(QQuickItem, background);

protected:
    void OnActivated() override;
    void OnDeactivated() override { toggle->OnValueChanged.RemoveListeners(this); }

private:
    void OnValueChange(bool isOn) { Scene::SetActive(background, !isOn); }
};

/// Makes an icon jump between two places as a toggle changes.
class ToggleDynamicIconHolder : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, toggle);
    SCENE_REF(QQuickItem, onPosition);
    SCENE_REF(QQuickItem, offPosition);
    SCENE_REF(QQuickItem, icon);

public:
    void OnValueChange(bool isOn);

protected:
    void OnCreated() override;
};

}  // namespace tessel
