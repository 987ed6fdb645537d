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
    /// A rounded box as the plate draws it, in the item's units.
    struct Look {
        QRectF box;
        double radius = 0;
        QColor color;
        QColor bottomColor;
        QColor edgeColor = Qt::transparent;
        double edgeWidth = 0;
        bool sheen = false;
        double shadowSize = 0;
        /// Its box is moved to the drawing's nearest whole pixels, as the edges of a plate drawn alone lie.
        bool isOnWholePixels = false;
    };

    QImage Render(QRectF& area) const override;
    int SideCapPixels() const override;
    /// What it draws, bottom first, for a plate drawn `shownWidth` wide: its own look, unless a subclass draws more.
    virtual QList<Look> Looks(double shownWidth) const;
    /// Redraws with the plate's settings unchanged, for a subclass whose own setting changed how it looks.
    void LookChanged() { Redraw(); }

private:
    static QByteArray LookKey(QSize pixels, const QList<Look>& looks);
    static void PaintShadow(QPainter& painter, const Look& look);
    static void PaintBody(QPainter& painter, const Look& look);
    /// The outline of the look's box, moved inward by `inset`.
    static QPainterPath Outline(const Look& look, double inset);
};

}  // namespace tessel
