#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// An inverted mask: fills itself with `color`, except where `hole` is. The hole has the shape of the sprite, or is a
/// rounded rectangle without one; a hole of no size is none.
class HoleMask : public Picture {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, hole);

protected:
    void OnLateFrame() override;
    QImage Render(QRectF& area) const override;

private:
    QTransform holeToMask;
    QSizeF holeSize;
};

}  // namespace tessel
