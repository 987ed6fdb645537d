#pragma once

#include "platform/scene/widgets/Label.h"
#include "protocol/rewards/FortuneWheel.h"

namespace tessel::rewards {

/// One prize of the special wheel, with its chance.
class WheelChanceInfoItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, rewardText);
    SCENE_REF(Label, chanceText);

public:
    void SetData(const FortuneWheelItemModel& item);
};

}  // namespace tessel::rewards
