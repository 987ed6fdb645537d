#pragma once

#include <QQmlListProperty>

#include "ui/kit/Plate.h"

namespace tessel {

/// A plate raised on an edge of `baseColor`, as a key stands on its base: it sinks onto the base while `pressed`.
/// Both are one drawing, which equal keys share, and what it holds rides on the top as it sinks. The top is `color`
/// down to `bottomColor`, and all of `bottomColor` while pressed.
class RaisedPlate : public Plate {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_PROPERTY(double depth READ Depth CONSTANT)

public:
    explicit RaisedPlate(QQuickItem* parent = nullptr);

    SCENE_STATE_THEN(bool, pressed, SetPressed, Sink, false);
    SCENE_STATE_THEN(QColor, baseColor, SetBaseColor, LookChanged);

    /// How far the top stands above the base's foot.
    static constexpr double Depth() { return 5; }

protected:
    QList<Look> Looks(double shownWidth) const override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQmlListProperty<QObject> Content();
    /// Where what it holds lies: made for the first thing it is given, as most keys hold nothing of their own.
    QQuickItem* Top();
    double TopY() const { return pressed ? Depth() - 1 : 1; }
    void Sink();
    void PlaceTop();

    QQuickItem* top = nullptr;
};

}  // namespace tessel
