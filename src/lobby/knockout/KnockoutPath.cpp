/*
 * Turns way points into a smooth curve and answers where on it a given share of its length lies.
 * The constructor does the heavy work once: it samples the curve and adds up the distance from the
 * start to each sample. PointAt then searches that running total, so equal steps of the fraction
 * cover equal distance even where way points lie unevenly.
 */
#include "lobby/knockout/KnockoutPath.h"

#include <algorithm>

namespace tessel::lobby {
namespace {

// Gives from at t = 0 and to at t = 1; before and after only bend the piece between them.
// Neighbouring pieces therefore meet exactly at their shared way point.
QVector2D CatmullRom(QVector2D before, QVector2D from, QVector2D to, QVector2D after, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2 * from + (to - before) * t + (2 * before - 5 * from + 4 * to - after) * t2 +
                   (3 * from - before - 3 * to + after) * t3);
}

}  // namespace

KnockoutPath::KnockoutPath(const std::vector<QVector2D>& wayPoints) {
    if (wayPoints.empty()) return;
    samples.push_back(wayPoints.front());
    const int last = int(wayPoints.size()) - 1;
    for (int segment = 0; segment < last; ++segment) {
        // The ends are doubled, so that the curve starts and stops at them.
        const QVector2D before = wayPoints[std::max(segment - 1, 0)];
        const QVector2D after = wayPoints[std::min(segment + 2, last)];
        // Starts at 1 because step 0 would repeat the end of the previous segment. Three way
        // points give 1 + 2 * 10 = 21 samples.
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const float t = float(step) / samplesPerSegment;
            samples.push_back(CatmullRom(before, wayPoints[segment], wayPoints[segment + 1], after, t));
        }
    }
    // Keeps lengths parallel to samples, entry for entry. A single way point leaves just the 0
    // here, which PointAt answers with that point.
    lengths.push_back(0);
    for (size_t index = 1; index < samples.size(); ++index)
        lengths.push_back(lengths.back() + (samples[index] - samples[index - 1]).length());
}

QVector2D KnockoutPath::PointAt(float fraction) const {
    if (samples.empty()) return {};
    // The emptiness check has to come before this, as lengths is empty too when there are no way
    // points. A total of 0 also ends here, so the search below has a road to work on.
    if (lengths.back() <= 0 || fraction <= 0) return samples.front();
    if (fraction >= 1) return samples.back();

    const float wanted = fraction * lengths.back();
    // Finds the first sample lying beyond the wanted distance. As wanted is at least 0 and less
    // than the total, index is at least 1 and within range. With lengths 0, 4, 10 and a fraction
    // of 0.5, wanted is 5, index is 2 and share is (5 - 4) / 6, about 0.17.
    const auto after = std::ranges::upper_bound(lengths, wanted);
    const size_t index = size_t(after - lengths.begin());
    const float piece = lengths[index] - lengths[index - 1];
    const float share = piece > 0 ? (wanted - lengths[index - 1]) / piece : 0;
    return samples[index - 1] + (samples[index] - samples[index - 1]) * share;
}

}  // namespace tessel::lobby
