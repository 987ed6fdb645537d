/*
 * Declares the popover that lists wheel prizes with their chances, filled anew from the config
 * given to each Show.
 */
#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/rewards/FortuneWheel.h"
#include "rewards/fortune_wheel/WheelChanceInfoItem.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::rewards {

/// The prizes of the special wheel and their chances.
class DisplayChancePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, scrollView);
    SCENE_REF(ClipAnimator, animator);

public:
    // Hides the base Show by name, so callers on this type must pass a config.
    void Show(const BaseOfWheelConfigViewModel& config);

private:
    FortuneWheelItems items;
};

}  // namespace tessel::rewards
