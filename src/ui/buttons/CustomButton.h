#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// Makes a button look disabled. With `isClickableOnDisable` it still reacts, so that the screen can say why.
class CustomButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_VALUE(bool, isClickableOnDisable, false);
    SCENE_OPTIONAL(QQuickItem, glow);
    SCENE_OPTIONAL(Picture, buttonImg);
    SCENE_VALUE(QString, activeSprite);
    SCENE_VALUE(QString, deactiveSprite);
    /// For a button of the kit, whose `tone` binds to it.
    SCENE_STATE(bool, looksActive, SetLooksActive, true);

public:
    bool Interactable() const { return looksActive; }
    void SetInteractable(bool interactable) {
        SetLooksActive(interactable);
        Scene::SetActive(glow, interactable);
        if (!isClickableOnDisable) button->SetInteractable(interactable);
        if (buttonImg) buttonImg->SetSprite(interactable ? activeSprite : deactiveSprite);
    }
    Button* GetButton() const { return button; }
};

}  // namespace tessel
