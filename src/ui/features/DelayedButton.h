#pragma once

#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"

namespace tessel {

/// Keeps buttons locked for a moment after their screen has opened, so that a stray tap does not dismiss it unread.
class DelayedButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Button, buttons);

public:
    void StartTimer();

protected:
    void OnDeactivated() override { SetButtonsInteractable(true); }

private:
    Routine Delay(double seconds);
    void SetButtonsInteractable(bool interactable);

    RoutineHandle delay;
};

}  // namespace tessel
