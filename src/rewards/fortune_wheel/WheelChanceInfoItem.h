#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/rewards/FortuneWheel.h"
#include "ui/sprites/SpriteTables.h"

namespace tessel::rewards {

/// One prize of the special wheel, with its chance; its icon is the one its slice wears.
class WheelChanceInfoItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, rewardText);
    SCENE_REF(Label, chanceText);
    SCENE_REF(Picture, rewardIcon);
    SCENE_LIST(tessel::SpriteByProduct, rewardTypes);

public:
    void SetData(const FortuneWheelItemModel& item);
};

}  // namespace tessel::rewards
