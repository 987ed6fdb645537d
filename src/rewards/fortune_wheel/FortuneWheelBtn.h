/*
 * Declares a button whose look is derived from the account and not kept by callers. It listens for
 * account changes only while active, and its timer brings it back to UpdateButton when the wait is
 * over.
 */
#pragma once

#include "app/timers/Timer.h"
#include "app/vocabulary/Products.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel {
// A forward declaration is enough here, since the header only takes this type by reference.
class UserVariableUpdateViewModel;
}

namespace tessel::rewards {

/// The lobby's wheel button: it turns while a spin waits, and counts down to the next free one.
class FortuneWheelBtn : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_REF(Label, timerText);
    SCENE_REF(Picture, wheelImg);
    SCENE_VALUE(QString, specialWheelSprite);
    SCENE_VALUE(QString, fortuneWheelSprite);
    SCENE_ENUM(STORE_PATHS, path, STORE_PATHS::MAIN_MENU_FORTUNE_WHEEL_BTN);
    /// COUNT_DOWN, SPIN, FREE_AVAILABLE.
    SCENE_STATE(int, spinState, SetSpinState, 0);
    SCENE_REF(ClipAnimator, spinAnimator);
    SCENE_VALUE(QString, spinAnim, "Spinning");
    SCENE_VALUE(QString, idleAnim, "SpinIdling");

public:
    // The numbers are what spinState carries to the scene, so they must stay in step with the
    // scene's states.
    NESTED_ENUM(SPIN_STATE, COUNT_DOWN = 0, SPIN = 1, FREE_AVAILABLE = 2);

    void OnRunFortuneWheelBtnClicked();
    // Can be called at any time and repeatedly: it restarts the countdown instead of adding one.
    void UpdateButton();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    Timer timer;
};

}  // namespace tessel::rewards
