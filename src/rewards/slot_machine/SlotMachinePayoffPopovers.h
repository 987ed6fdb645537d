#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "rewards/slot_machine/PayoffTablePopover.h"

namespace tessel::rewards {

/// The pay table, split over both sides of the machine, sliding in and out by the info button.
class SlotMachinePayoffPopovers : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::rewards::PayoffTablePopover, rightPayoffTablePopovers);
    SCENE_REF(tessel::rewards::PayoffTablePopover, lefttPayoffTablePopovers);
    SCENE_REF(ClipAnimator, infoAnimator);

public:
    void UpdatePopovers(const std::vector<PayoffTablePopover::Combo>& combos, const std::vector<int>& itemIds,
                        const QList<SlotItemData*>& pictures);
    void ShowPayoffPopovers();
    void HidePayoffPopovers();
    bool IsOpen() const;
    /// The info button: slides the table in or out.
    void UpdateState();

protected:
    /// The slides cue "Show" as they begin to come in and "Hide" once they are out.
    void OnCreated() override;
};

}  // namespace tessel::rewards
