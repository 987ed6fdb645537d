/*
 * Turns a progress or time into a value by easing, by a cubic through keys, or by a path through
 * points. Both the key curve and the path blend with the same Hermite polynomial and take slopes
 * from neighbouring points. The path is sampled once on construction with running distances, so
 * that a fraction of its length can be looked up afterwards.
 */
#include "platform/scene/animation/Curves.h"

#include <QEasingCurve>

namespace tessel {
namespace {

// Slopes are per whole segment, since t runs from 0 to 1 across it; a slope per second must be
// multiplied by the segment's length first.
template <class Value>
Value Hermite(Value from, Value fromSlope, Value to, Value toSlope, float t) {
    const float square = t * t;
    const float cube = square * t;
    return from * (2 * cube - 3 * square + 1) + fromSlope * (cube - 2 * square + t) + to * (3 * square - 2 * cube) +
           toSlope * (cube - square);
}

}  // namespace

float Eased(Ease ease, float progress) {
    using Curve = QEasingCurve;
    // Indexed by the enum's value, so the order must match Ease. The assertion below checks only
    // the count.
    static const Curve curves[] = {
        Curve::Linear,    Curve::InSine,  Curve::OutSine,  Curve::InOutSine,  Curve::InQuad,     Curve::OutQuad,
        Curve::InOutQuad, Curve::InCubic, Curve::OutCubic, Curve::InOutCubic, Curve::OutQuart,   Curve::InExpo,
        Curve::OutExpo,   Curve::InBack,  Curve::OutBack,  Curve::InOutBack,  Curve::OutElastic, Curve::OutBounce};
    static_assert(std::size(curves) == size_t(Ease::OutBounce) + 1);
    // The end is exactly 1 for every curve, so a finished motion lands on its target.
    return progress >= 1 ? 1 : float(curves[int(ease)].valueForProgress(progress));
}

KeyCurve::KeyCurve(QList<QVector2D> unsorted) : keys(std::move(unsorted)) {
    // Keys of equal time keep their given order, and from that time on the last of them counts.
    std::ranges::stable_sort(keys, {}, &QVector2D::x);
}

float KeyCurve::SlopeAt(qsizetype index) const {
    // At either end the missing neighbour is replaced by the key itself, which leaves the slope of
    // the one adjoining segment. A lone key has no span and gets 0.
    const QVector2D span = keys[std::min(index + 1, keys.size() - 1)] - keys[std::max<qsizetype>(index - 1, 0)];
    return span.x() > 0 ? span.y() / span.x() : 0;
}

float KeyCurve::Evaluate(float time) const {
    if (keys.isEmpty()) return 0;
    // The first key later than the time. The key before it is not later, so the span between them
    // is above zero.
    const qsizetype next = std::ranges::upper_bound(keys, time, {}, &QVector2D::x) - keys.begin();
    if (next == 0) return keys.first().y();
    if (next == keys.size()) return keys.last().y();
    const QVector2D from = keys[next - 1];
    const float span = keys[next].x() - from.x();
    return Hermite(from.y(), SlopeAt(next - 1) * span, keys[next].y(), SlopeAt(next) * span, (time - from.x()) / span);
}

SplinePath::SplinePath(const QList<QVector2D>& points, int samplesPerSegment) {
    if (points.isEmpty()) return;
    const auto point = [&](qsizetype index) { return points[std::clamp<qsizetype>(index, 0, points.size() - 1)]; };
    const auto slope = [&](qsizetype index) { return (point(index + 1) - point(index - 1)) / 2; };
    AddSample(points.first());
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        // Begins at 1 because the segment's start is already there as the end of the one before.
        // Two points at 10 samples give 11.
        for (int step = 1; step <= samplesPerSegment; ++step) {
            AddSample(Hermite(point(i), slope(i), point(i + 1), slope(i + 1), float(step) / float(samplesPerSegment)));
        }
    }
}

void SplinePath::AddSample(QVector2D point) {
    // Must run before the point is appended: it measures from the previous sample and adds to the
    // previous length.
    distances.append(samples.isEmpty() ? 0 : Length() + samples.last().distanceToPoint(point));
    samples.append(point);
}

QVector2D SplinePath::PointAt(float fraction) const {
    if (samples.isEmpty()) return {};
    const float distance = std::max(fraction, 0.f) * Length();
    // The first distance is 0 and the sought one is never below it, so there is a sample before
    // this one. Points that coincide are stepped over, which keeps the divisor below above zero.
    const qsizetype next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == samples.size()) return samples.last();
    const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return samples[next - 1] + (samples[next] - samples[next - 1]) * share;
}

}  // namespace tessel
