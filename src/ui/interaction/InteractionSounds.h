#pragma once

#include "app/vocabulary/Sounds.h"
#include "platform/scene/widgets/Button.h"

namespace tessel {

/// Gives the button or toggle that it stands in a sound of its own. A toggle sounds only when it turns on.
class SoundInteractable : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(SOUNDS, sound, SOUNDS::BUTTON_CLICK);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void PlaySound();
    void PlayToggleSound(bool isOn);

    Button* button = nullptr;
    Subscriptions listening;
    bool toggleLastValue = false;
};

/// Plays one of its sounds, for an animation or a button.
class PlaySound : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Files of "assets/sounds/", without their suffix.
    SCENE_VALUE(QStringList, clips);
    SCENE_VALUE(float, volume, 1);

public:
    /// An index without a sound is silent.
    Q_INVOKABLE void Play(int index);
};

}  // namespace tessel
