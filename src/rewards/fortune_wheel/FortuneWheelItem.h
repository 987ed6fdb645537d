#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/rewards/FortuneWheel.h"
#include "ui/sprites/SpriteTables.h"

namespace tessel::rewards {

/// One slice of a wheel: its colour, its prize, and the shade that falls on it when another slice wins.
class FortuneWheelItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image);
    SCENE_REF(Picture, blackFilter);
    SCENE_REF(Picture, rewardIcon);
    SCENE_REF(Label, rewardText);
    SCENE_REF(QQuickItem, valueItemsPivot);
    SCENE_LIST(tessel::SpriteByProduct, rewardTypes);

public:
    SCENE_STATE(bool, isSelected, SetIsSelected, true);

    void SetArgs(const FortuneWheelItemModel& item, QColor color, float sliceAngle, int index);
    void SetFillAmount(float amount);
};

}  // namespace tessel::rewards
