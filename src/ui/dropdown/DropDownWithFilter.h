#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "ui/dropdown/UIDropDown.h"

namespace tessel {

/// A drop-down whose options each have a panel: a change animates the old one out and the new one in.
class DropDownWithFilter : public UIDropDown {
    Q_OBJECT
    QML_ELEMENT
    /// One per option, each standing in its panel.
    SCENE_LIST(ClipAnimator, animators);
    /// Selects `currentIndex` on each activation.
    SCENE_VALUE(bool, isAutoOpen, false);
    SCENE_VALUE(QString, enterTrigger);
    SCENE_VALUE(QString, leaveTrigger);
    SCENE_VALUE(QString, leaveAnimState);
    /// The option whose panel shows.
    SCENE_VALUE(int, currentIndex, 0);
    /// Locked until the old panel has left.
    SCENE_LIST(SceneNode, lobbyChangeItems);

public:
    void SetCurrentIndex(int index);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { SetItemsInteractable(true); }
    /// Only a pick that changes the option clicks.
    void PlayPickSound() override {}

private:
    void OnGameSelectorChange(int id);
    void DismissPanel(ClipAnimator* leaving);
    void SetItemsInteractable(bool interactable);

    int value = 0;
};

}  // namespace tessel
