#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/CountdownTimer.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "ui/timers/BaseOfImageTimer.h"

namespace tessel::social {

/// Invites everybody at once, then rests for the server's period.
class SuperChallengeButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, userCount);
    SCENE_REF(Button, superChallengeBtn);
    SCENE_REF(ClipAnimator, timerAnimator);

public:
    void UpdateButton();
    void OnSuperChallengeClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { imageTimer->Stop(); }

private:
    std::unique_ptr<ImageTimer> imageTimer;
    /// Runs on while the screen is closed.
    CountdownTimer countdownTimer;
};

}  // namespace tessel::social
