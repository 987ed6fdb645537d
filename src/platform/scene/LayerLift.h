#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Shows the texture of a ShaderEffectSource whose own drawing is cut away. Qt's software renderer paints a
/// ShaderEffectSource again in every frame that it draws, whatever changed; a picture of its texture is painted only
/// where something changed, or after Refresh.
class LiftedPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, source);

public:
    explicit LiftedPicture(QQuickItem* parent = nullptr);
    /// In the frame in which the source takes a new copy.
    void Refresh() { update(); }

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};

/// Draws an item once more on another layer, without moving it, so that it stays bright above a dimmer.
/// Destroy the lift to undo it.
///
/// The copy is taken again only in a frame in which the item or something inside it changed: a copy that follows
/// its item by itself asks for a frame after each copy, so that a still lifted control would be drawn for ever. The
/// copy holds the whole item, and what its scrolling parents hide is cut away where it is drawn, so that an item that
/// moves or pulses within them is not copied again.
class LayerLift : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `order` is the z among the layer's items. When `isClickable`, presses on the item pass those below that order.
    static LayerLift* Lift(QQuickItem* item, const QString& layer, int order, bool isClickable);

    /// Whether a clickable lift above `node` covers that point of it.
    static bool IsLiftedAbove(const SceneNode* node, QPointF point);

    /// The item that takes the copy: a ShaderEffectSource that does not follow its source by itself.
    SCENE_REF(QQuickItem, copy);
    SCENE_REF(LiftedPicture, picture);
    SCENE_STATE(QQuickItem*, drawnItem, SetDrawnItem, nullptr);
    /// The item's rectangle with room for its shadow, in its own units.
    SCENE_STATE(QRectF, drawnRect, SetDrawnRect);
    /// What the item's clipping parents let the screen show of the copy, in the lift's units.
    SCENE_STATE(QRectF, shownPart, SetShownPart);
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
    /// The part of the item that the screen shows, in its own coordinates.
    QRectF shownRect;
    QList<QPointer<QQuickItem>> watched;
    bool isStale = true;
};

}  // namespace tessel
