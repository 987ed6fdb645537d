#pragma once

#include "platform/scene/widgets/Picture.h"

class QPainter;
class QPainterPath;

namespace tessel {

/// A rounded rectangle that runs from `color` down to `bottomColor`, with an edge and a soft shadow.
/// It is drawn at the screen's density, because the software backend leaves a scaled Rectangle's corners jagged.
class Plate : public Picture {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Plate(QQuickItem* parent = nullptr);

    /// Left unset, the plate is of one colour.
    SCENE_STATE_THEN(QColor, bottomColor, SetBottomColor, Redraw);
    SCENE_STATE_THEN(double, radius, SetRadius, Redraw, 0);
    SCENE_STATE_THEN(QColor, edgeColor, SetEdgeColor, Redraw, Qt::transparent);
    SCENE_STATE_THEN(double, edgeWidth, SetEdgeWidth, Redraw, 0);
    /// A light line inside the upper edge.
    SCENE_STATE_THEN(bool, sheen, SetSheen, Redraw, false);
    /// How far the shadow reaches beyond the plate.
    SCENE_STATE_THEN(double, shadowSize, SetShadowSize, Redraw, 0);

protected:
    QImage Render(QRectF& area) const override;
    int SideCapPixels() const override;

private:
    QByteArray LookKey(QSize pixels, double shownWidth) const;
    void PaintShadow(QPainter& painter, double shownWidth) const;
    void PaintBody(QPainter& painter, double shownWidth) const;
    /// The outline of a plate of that width, moved inward by `inset`.
    QPainterPath Outline(double inset, double shownWidth) const;
};

}  // namespace tessel
