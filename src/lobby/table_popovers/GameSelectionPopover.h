#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::lobby {

/// Every game at a glance, in the place of the lobby's middle. The button that opens it stays on top to close it.
class GameSelectionPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, gameSelectionBtnTrans);
    SCENE_REF(QQuickItem, parentTransForGameSelectionBtn);
    SCENE_REF(QQuickItem, gameSelectionBtnOriginalParentTrans);
    SCENE_REF(QQuickItem, arrowImgTrans);
    SCENE_REF(SceneNode, midPanelCanvasGroup);

protected:
    bool AutoHide() const override { return true; }
    void OnCreated() override { gameSelectionBtnTrans->OnClick.AddListener(this, &GameSelectionPopover::Toggle); }
    void OnShow() override { Rearrange(true); }
    void OnHide() override { Rearrange(false); }

private:
    void Rearrange(bool isShown);
    void SetGameSelectionBtnParent(bool isShown);
    void SetMidPanelVisibility(bool setVisible);
    void ChangeArrowDirection();
};

}  // namespace tessel::lobby
