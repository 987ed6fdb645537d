#pragma once

#include <QList>
#include <QVector2D>

#include "platform/system/NamedEnum.h"

namespace tessel {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           OutQuart, InExpo, OutExpo, InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// The eased value of `progress` in 0..1.
float Eased(Ease ease, float progress);

/// A smooth cubic through (time, value) keys, constant outside them.
class KeyCurve {
public:
    KeyCurve() = default;
    explicit KeyCurve(QList<QVector2D> keys);

    float Evaluate(float time) const;
    const QList<QVector2D>& Keys() const { return keys; }

private:
    float SlopeAt(qsizetype index) const;

    QList<QVector2D> keys;
};

/// A Catmull-Rom spline through points, walked at even speed.
class SplinePath {
public:
    explicit SplinePath(const QList<QVector2D>& points, int samplesPerSegment = 10);

    /// The point that lies `fraction` of the length along the path.
    QVector2D PointAt(float fraction) const;
    float Length() const { return distances.isEmpty() ? 0 : distances.last(); }
    const QList<QVector2D>& Samples() const { return samples; }

private:
    void AddSample(QVector2D point);

    QList<QVector2D> samples;
    QList<float> distances;
};

}  // namespace tessel
