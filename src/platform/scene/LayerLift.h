#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Draws an item once more on another layer, without moving it, so that it stays bright above a dimmer.
/// Destroy the lift to undo it.
class LayerLift : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `order` is the z among the layer's items. When `isClickable`, presses on the item pass those below that order.
    static LayerLift* Lift(QQuickItem* item, const QString& layer, int order, bool isClickable);

    /// Whether a clickable lift above `node` covers that point of it.
    static bool IsLiftedAbove(const SceneNode* node, QPointF point);

    SCENE_STATE(QQuickItem*, drawnItem, SetDrawnItem, nullptr);
    SCENE_STATE(QRectF, drawnRect, SetDrawnRect);

protected:
    void OnLateFrame() override;

private:
    QPointer<QQuickItem> item;
};

}  // namespace tessel
