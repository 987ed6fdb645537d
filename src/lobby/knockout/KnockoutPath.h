#pragma once

#include <QVector2D>
#include <vector>

namespace tessel::lobby {

/// A smooth road through way points (a Catmull-Rom curve), walked at an even pace: a fraction of 0.5 lies halfway
/// along its length.
class KnockoutPath {
public:
    static constexpr int samplesPerSegment = 10;

    KnockoutPath() = default;
    explicit KnockoutPath(const std::vector<QVector2D>& wayPoints);

    /// The first way point below 0 and the last one above 1; nothing without way points.
    QVector2D PointAt(float fraction) const;
    /// The curve as short straight pieces, for drawing.
    const std::vector<QVector2D>& Samples() const { return samples; }
    bool IsEmpty() const { return samples.empty(); }

private:
    std::vector<QVector2D> samples;
    /// The length from the start to each sample.
    std::vector<float> lengths;
};

}  // namespace tessel::lobby
