#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

/// A yes-or-no question with an optional check box. It answers once, however it is closed.
class AreYouSureBox : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, title);
    SCENE_REF(Label, message);
    SCENE_REF(Label, checkBoxMsg);
    SCENE_REF(Toggle, toggle);
    SCENE_REF(UIUpdaterByState, toggleStates);
    SCENE_REF(Button, yesButton);

public:
    /// The texts are markup.
    struct Args {
        QString Title;
        QString Message;
        QString CheckBoxMsg;
        std::function<void(bool clickedYes, bool isChecked)> OnCloseAction;
        bool ShowCheckBox = false;
    };

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void OnClickYes();

    Args currentArg;
    bool clickedYes = false;
};

}  // namespace tessel
