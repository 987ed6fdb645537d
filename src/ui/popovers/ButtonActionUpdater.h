#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

/// One button of a ButtonActionUpdater.
class ButtonAction : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, btn);
    /// Holds the ready look and the loading look.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// The click waits for an answer, and locks the whole set meanwhile.
    SCENE_VALUE(bool, waitResponse, false);
};

/// Shows a clicked button's loading look, and locks its set until a time-out or the next activation.
class ButtonActionUpdater : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ButtonAction, buttonArg);
    SCENE_REF(SceneNode, btnCanvasGroup);
    SCENE_VALUE(float, autoActiveTime, 10);

public:
    enum BTN_STATES { READY, LOADING };

    void SetBtnsStatusReady();

protected:
    void OnCreated() override;
    void OnActivated() override { SetBtnsStatusReady(); }

private:
    void OnBtnClicked(const ButtonAction* action);
    Routine ActivateCoroutine();
};

}  // namespace tessel
