#include <gtest/gtest.h>

#include "rewards/horse_race/HorseRaceGameplay.h"
#include "rewards/horse_race/HorseRaceManager.h"

namespace tessel::rewards {
namespace {

TEST(RaceCurvesTest, EachPathIsShareOfTheLongestAtEqualSteps) {
    const auto curves = HorseRaceManager::MakeCurves({{1, 2}, {2, 4}});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].Keys(), (QList<QVector2D>{{0, 0}, {0.5f, 0.25f}, {1, 0.5f}}));
    EXPECT_EQ(curves[1].Keys(), (QList<QVector2D>{{0, 0}, {0.5f, 0.5f}, {1, 1}}));
    EXPECT_FLOAT_EQ(curves[1].Evaluate(1), 1);
    EXPECT_EQ(HorseRaceManager::LeaderAt(curves, 0.9f), 1);
}

TEST(RaceCurvesTest, EmptyOrMotionlessPathsGiveFlatCurves) {
    const auto curves = HorseRaceManager::MakeCurves({{}, {0, 0}});
    ASSERT_EQ(curves.size(), 2u);
    for (const KeyCurve& curve : curves) EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 0);
    EXPECT_EQ(HorseRaceManager::LeaderAt(curves, 0.5f), 0);
    EXPECT_EQ(HorseRaceManager::LeaderAt({}, 0.5f), -1);
}

TEST(RaceCurvesTest, OddsShowOneDecimalAtLeastAndNoLeadingZero) {
    QLocale::setDefault(QLocale::English);
    EXPECT_EQ(HorseRaceBet::OddsText(2), "2.0");
    EXPECT_EQ(HorseRaceBet::OddsText(0.5f), ".5");
    EXPECT_EQ(HorseRaceBet::OddsText(3.25f), "3.25");
    QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace tessel::rewards
