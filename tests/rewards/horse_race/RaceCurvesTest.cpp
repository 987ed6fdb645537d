/*
 * Checks how the horses' paths become curves, who leads at a given moment and how odds are
 * written. Curves share one scale, so that their heights can be compared between horses.
 */
#include <gtest/gtest.h>

#include "rewards/horse_race/HorseRaceGameplay.h"
#include "rewards/horse_race/HorseRaceManager.h"

namespace tessel::rewards {
namespace {

TEST(RaceCurvesTest, EachPathIsShareOfTheLongestAtEqualSteps) {
    const auto curves = HorseRaceManager::MakeCurves({{1, 2}, {2, 4}});
    ASSERT_EQ(curves.size(), 2u);
    // A start at 0 is added, and each value is divided by the longest path's 4: 1 and 2 become
    // 0.25 and 0.5.
    EXPECT_EQ(curves[0].Keys(), (QList<QVector2D>{{0, 0}, {0.5f, 0.25f}, {1, 0.5f}}));
    EXPECT_EQ(curves[1].Keys(), (QList<QVector2D>{{0, 0}, {0.5f, 0.5f}, {1, 1}}));
    EXPECT_FLOAT_EQ(curves[1].Evaluate(1), 1);
    EXPECT_EQ(HorseRaceManager::LeaderAt(curves, 0.9f), 1);
}

TEST(RaceCurvesTest, EmptyOrMotionlessPathsGiveFlatCurves) {
    const auto curves = HorseRaceManager::MakeCurves({{}, {0, 0}});
    // An empty path still gets its curve, so indexes keep matching the horses.
    ASSERT_EQ(curves.size(), 2u);
    for (const KeyCurve& curve : curves) EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 0);
    // A tie goes to the first horse; with no curves the answer is -1, which can't be used as an
    // index.
    EXPECT_EQ(HorseRaceManager::LeaderAt(curves, 0.5f), 0);
    EXPECT_EQ(HorseRaceManager::LeaderAt({}, 0.5f), -1);
}

TEST(RaceCurvesTest, OddsShowOneDecimalAndNoLeadingZeroInTheLanguagesOwnSigns) {
    // 12.36 rounds up to 12.4, and 1234.5 gets no thousands separator in either language.
    const struct {
        float odds;
        const char* english;
        const char* turkish;
    } cases[] = {
        {12.34f, "12.3", "12,3"},      {0.5f, ".5", ",5"},       {2, "2.0", "2,0"}, {12.36f, "12.4", "12,4"},
        {1234.5f, "1234.5", "1234,5"}, {10.04f, "10.0", "10,0"},
    };
    for (const auto& [odds, english, turkish] : cases) {
        EXPECT_EQ(HorseRaceBet::OddsText(odds, QLocale(QLocale::English)), english) << odds;
        EXPECT_EQ(HorseRaceBet::OddsText(odds, QLocale(QLocale::Turkish)), turkish) << odds;
    }
}

}  // namespace
}  // namespace tessel::rewards
