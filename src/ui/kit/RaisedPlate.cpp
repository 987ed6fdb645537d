/*
 * Draws a key as a face on a base in one picture, and keeps a child item over the face for what
 * the key holds. Looks and PlaceTop both work out the face's box from TopY and Depth, so a change
 * to one needs the same change in the other.
 */
#include "ui/kit/RaisedPlate.h"

#include <QQmlListReference>

namespace tessel {

RaisedPlate::RaisedPlate(QQuickItem* parent) : Plate(parent) {}

// At a height of 50 the face runs from 1 to 45, and from 4 to 48 while pressed. The base's foot
// stays at 50, and its upper edge goes from 0 to 3, so it keeps showing around the face.
QList<Plate::Look> RaisedPlate::Looks(double shownWidth) const {
    const double topY = TopY();
    const Look base{.box = QRectF(0, topY - 1, shownWidth, height() - topY + 1),
                    .radius = radius,
                    .color = baseColor,
                    .bottomColor = baseColor,
                    .shadowSize = shadowSize};
    const QColor topColor = pressed ? bottomColor : color;
    const Look face{.box = QRectF(1, topY, shownWidth - 2, height() - Depth() - 1),
                    .radius = radius - 1,
                    .color = topColor,
                    .bottomColor = bottomColor.isValid() ? bottomColor : topColor,
                    .sheen = true,
                    .isOnWholePixels = true};
    return {base, face};
}

void RaisedPlate::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Plate::geometryChange(newGeometry, oldGeometry);
    PlaceTop();
}

QQmlListProperty<QObject> RaisedPlate::Content() {
    const auto append = [](QQmlListProperty<QObject>* list, QObject* part) {
        QQmlListReference(static_cast<RaisedPlate*>(list->object)->Top(), "data").append(part);
    };
    const auto count = [](QQmlListProperty<QObject>* list) -> qsizetype {
        // Reads the field instead of calling Top, so that counting does not make the item;
        // appending does.
        const QQuickItem* top = static_cast<RaisedPlate*>(list->object)->top;
        return top ? QQmlListReference(const_cast<QQuickItem*>(top), "data").count() : 0;
    };
    const auto at = [](QQmlListProperty<QObject>* list, qsizetype index) -> QObject* {
        QQuickItem* top = static_cast<RaisedPlate*>(list->object)->top;
        return top ? QQmlListReference(top, "data").at(index) : nullptr;
    };
    return {this, nullptr, append, count, at, nullptr};
}

QQuickItem* RaisedPlate::Top() {
    if (!top) {
        top = new QQuickItem(this);
        PlaceTop();
    }
    return top;
}

void RaisedPlate::Sink() {
    PlaceTop();
    LookChanged();
}

void RaisedPlate::PlaceTop() {
    if (!top) return;
    top->setPosition({1, TopY()});
    top->setSize({width() - 2, height() - Depth() - 1});
}

}  // namespace tessel
