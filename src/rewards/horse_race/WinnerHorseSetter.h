#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::rewards {

/// One of the latest winners.
class WinnerHorseSetter : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image);
    SCENE_REF(Label, numberText);

public:
    void SetData(const QString& sprite, int number);
};

}  // namespace tessel::rewards
