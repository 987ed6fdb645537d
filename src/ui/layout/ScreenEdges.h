#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Moves itself back onto the screen when it is activated across the left or right edge.
class UIScreenOverflowLimiter : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, offset, 0);

public:
    void CheckOverflow();

protected:
    void OnActivated() override { CheckOverflow(); }
};

namespace SafeArea {

/// Shifts a position away from a notch that is on one side only. Throws when the screen's figures make no sense.
QVector2D GetUnsymmetricalNotchScreenOffset(QVector2D pos);

}  // namespace SafeArea

}  // namespace tessel
