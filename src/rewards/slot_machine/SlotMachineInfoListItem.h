#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::rewards {

/// One line of the pay table: the pictures of a combination and what it multiplies the stake by.
class SlotMachineInfoListItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Picture, comboItems);
    SCENE_REF(Label, rewardText);

public:
    /// Pictures may be empty, which hides their place.
    void SetInfoItem(const QStringList& pictures, int multiplier);
};

}  // namespace tessel::rewards
