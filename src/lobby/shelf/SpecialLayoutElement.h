#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneProperties.h"

namespace tessel::lobby {

/// Squeezes a Row or Column together, once, when its tiles have been stretched beyond their shape.
class SpecialLayoutElement : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(UsedLayout, NONE = 0, HORIZONTAL = 1, VERTICAL = 2);

protected:
    void OnStarted() override;

private:
    Routine FitSpacing();
    /// How far a tile reaches beyond its shape, along the layout.
    double Excess(QSizeF tile) const;

    SCENE_REF(QQuickItem, layoutGroup);
    /// Width to height.
    SCENE_VALUE(float, aspectRatio, 2);
    SCENE_ENUM(UsedLayout, usedLayout, UsedLayout::NONE);
    /// The spacing of tiles that need no squeezing.
    SCENE_VALUE(float, conformMargin, 5);
};

}  // namespace tessel::lobby
