#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Draws an item once more on another layer, without moving it, so that it stays bright above a dimmer.
/// Destroy the lift to undo it.
///
/// The copy is taken again only in a frame in which the item or something inside it changed: a copy that follows
/// its item by itself asks for a frame after each copy, so that a still lifted control would be drawn for ever.
class LayerLift : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `order` is the z among the layer's items. When `isClickable`, presses on the item pass those below that order.
    static LayerLift* Lift(QQuickItem* item, const QString& layer, int order, bool isClickable);

    /// Whether a clickable lift above `node` covers that point of it.
    static bool IsLiftedAbove(const SceneNode* node, QPointF point);

    /// The item that draws the copy: a ShaderEffectSource that does not follow its source by itself.
    SCENE_REF(QQuickItem, copy);
    SCENE_STATE(QQuickItem*, drawnItem, SetDrawnItem, nullptr);
    /// The part of the item that is copied, in its own units: empty where whatever clips the item hides all of it.
    SCENE_STATE(QRectF, drawnRect, SetDrawnRect);
    /// Window pixels per canvas unit, so that the copy has as many pixels as the window shows of it.
    SCENE_STATE(double, pixelScale, SetPixelScale, 1);

protected:
    void OnLateFrame() override;

private:
    Q_SLOT void MarkStale() { isStale = true; }
    Q_SLOT void Rewatch();
    /// Listens to every property of the item and of everything inside it, and to their children coming and going.
    void Watch(QQuickItem* root);
    void StopWatching();

    QPointer<QQuickItem> item;
    QList<QPointer<QQuickItem>> watched;
    bool isStale = true;
};

}  // namespace tessel
