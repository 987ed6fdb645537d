#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::social {

/// Asks the player's age.
class AgeGateMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, ageText);
    SCENE_REF(Button, continueBtn);
    SCENE_REF(ClipAnimator, fieldRequiredAnimator);

public:
    struct Args {
        /// The menu judges the age itself, and counts failures on the device.
        bool checkEnoughAge = false;
        std::function<void(int)> onAgeEntered;
    };

    static void ShowLockedInfo();
    static void ShowAgeGateWarning();

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    void OnContinueBtnClicked();
    void ShowVerdict();

    Args args;
};

}  // namespace tessel::social
