/*
 * Checks that a path passes through its way points, moves evenly along its length, stops at its
 * ends and copes with having one way point or none.
 */
#include "lobby/knockout/KnockoutPath.h"

#include <gtest/gtest.h>

namespace tessel::lobby {
namespace {

float Distance(QVector2D a, QVector2D b) {
    return (a - b).length();
}

TEST(KnockoutPath, RunsThroughItsEndsAtAnEvenPace) {
    // The legs are 10 and 30 long, 40 in all. Half the way is therefore x = 20; sharing the time
    // equally between legs would give 10. Fractions below 0 or above 1 stay at the ends.
    const KnockoutPath straight({{0, 0}, {10, 0}, {40, 0}});
    struct Case {
        float fraction;
        QVector2D expected;
    };
    for (const Case& each : {Case{-1, {0, 0}}, Case{0, {0, 0}}, Case{0.25f, {10, 0}}, Case{0.5f, {20, 0}},
                             Case{1, {40, 0}}, Case{2, {40, 0}}}) {
        EXPECT_LT(Distance(straight.PointAt(each.fraction), each.expected), 0.5f) << each.fraction;
    }
}

TEST(KnockoutPath, BendsThroughEveryWayPoint) {
    const std::vector<QVector2D> corners{{0, 0}, {10, 10}, {20, 0}, {30, 10}};
    const KnockoutPath road(corners);
    // Four corners make three segments, plus the starting point. Corner 2 is thus sample 2 *
    // samplesPerSegment, and it is met exactly, not nearly.
    ASSERT_EQ(road.Samples().size(), 1 + 3 * KnockoutPath::samplesPerSegment);
    for (size_t index = 0; index < corners.size(); ++index)
        EXPECT_EQ(road.Samples()[index * KnockoutPath::samplesPerSegment], corners[index]);
}

TEST(KnockoutPath, WithoutWayPointsHasNowhereToGo) {
    EXPECT_TRUE(KnockoutPath().IsEmpty());
    EXPECT_EQ(KnockoutPath(std::vector<QVector2D>()).PointAt(0.5f), QVector2D());
    // A single way point is the answer for any fraction tried here, as there is no segment to move
    // along.
    EXPECT_EQ(KnockoutPath({{3, 4}}).PointAt(0.5f), QVector2D(3, 4));
}

}  // namespace
}  // namespace tessel::lobby
