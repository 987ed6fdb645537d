/*
 * Checks the small calculations behind the social lists by calling them with fixed inputs and
 * comparing the results: elapsed times, a counter, profile figures with their comparison, and the
 * age sliders. No test hands state to another.
 */
#include <gtest/gtest.h>

#include "platform/system/Error.h"
#include "protocol/profiles/ProfileMessages.h"
#include "social/discovery/DiscoveryFilter.h"
#include "social/socializing/BaseOfSocializingItem.h"
#include "social/socializing/SocializingBadge.h"
#include "social/statistics/StatisticItem.h"

namespace tessel::social {

namespace {

constexpr qint64 second = 1000;
constexpr qint64 day = 24 * 60 * 60 * second;

TEST(LastSeen, SaysHowLongAgoInTheLargestWholeUnit) {
    // Rows sit at the edges of the units, and remainders are dropped: 59 minutes and 999 ms is
    // still 59 minutes. Months run on to 12, since 364 days at 30 days a month give 12, and a year
    // starts later.
    const std::vector<std::tuple<qint64, QString, qint64>> cases{
        {0, "SECONDS_AGO", 0},
        {59 * second, "SECONDS_AGO", 59},
        {60 * second, "MINUTES_AGO", 1},
        {59 * 60 * second + 999, "MINUTES_AGO", 59},
        {23 * 60 * 60 * second, "HOURS_AGO", 23},
        {29 * day, "DAYS_AGO", 29},
        {45 * day, "MONTHS_AGO", 1},
        {364 * day, "MONTHS_AGO", 12},
        {400 * day, "YEARS_AGO", 1},
    };
    for (const auto& [elapsed, key, amount] : cases) {
        EXPECT_EQ(BaseOfSocializingItem::AgoText(elapsed), std::pair(key, amount)) << elapsed;
    }
}

TEST(NotificationCounter, NeverShowsANegativeCount) {
    NotificationCounterArgs counter;
    counter.SetCount(3);
    EXPECT_EQ(counter.Count(), 3);
    // A refused count does not leave the old 3 standing: the counter falls to 0 although the call
    // throws.
    EXPECT_THROW(counter.SetCount(-1), Error);
    EXPECT_EQ(counter.Count(), 0);
}

SetUserProfileViewModel Profile(int played, int won, std::vector<bool> lastGames = {}) {
    SetUserProfileViewModel profile;
    profile.gamesPlayed = played;
    profile.gamesWon = won;
    profile.lastGames = std::move(lastGames);
    return profile;
}

TEST(StatisticItem, ShowsAndComparesEachFigure) {
    using enum StatisticItem::FIELDS;
    using enum StatisticItem::COMPARE_STATUS;
    // 7 won of 20 played is 35 per cent. With no games played the rate is 0, so there is no
    // division by zero.
    EXPECT_EQ(StatisticItem::TextOf(WIN_RATE, Profile(20, 7)), "% 35");
    EXPECT_EQ(StatisticItem::TextOf(WIN_RATE, Profile(0, 0)), "% 0");
    EXPECT_EQ(StatisticItem::TextOf(LAST_GAMES, Profile(0, 0)), "N/A");
    EXPECT_EQ(StatisticItem::TextOf(TEAM, Profile(0, 0)), "N/A");
    EXPECT_EQ(StatisticItem::TextOf(CUP, Profile(0, 0)), "N/A");
    EXPECT_EQ(StatisticItem::TextOf(TODAYS_RANK, Profile(0, 0)), "N/A");
    // A missing figure has no value at all, which differs from a value of 0.
    EXPECT_FALSE(StatisticItem::ValueOf(TODAYS_RANK, Profile(0, 0)));
    EXPECT_FALSE(StatisticItem::ValueOf(FAVORITE_GAME, Profile(0, 0)));
    EXPECT_EQ(StatisticItem::ValueOf(LAST_GAMES, Profile(3, 2, {true, false, true})), 2);

    // The flag turns the direction round: the same pair, 3 and 10, goes from BIGGER to LOWER.
    EXPECT_EQ(StatisticItem::Compare(3, 10, false), BIGGER);
    EXPECT_EQ(StatisticItem::Compare(3, 10, true), LOWER);
    EXPECT_EQ(StatisticItem::Compare(5, 5, true), EQUALS);
}

TEST(DiscoveryAges, CountFromTheirOwnEndsOfTheRange) {
    const MinAge youngest;
    const MaxAge oldest;
    // The lower bound counts up from 18 (28 - 18 = 10), the upper one down from 55 (55 - 30 = 25).
    EXPECT_EQ(youngest.AgeToSliderValue(28), 10);
    EXPECT_EQ(oldest.AgeToSliderValue(30), 25);
    EXPECT_EQ(youngest.InputDefaultValue(), 18);
    EXPECT_EQ(oldest.InputDefaultValue(), 55);
}

}  // namespace

}  // namespace tessel::social
