/*
 * Checks a match's kick-off text against a fixed "now", so that the result doesn't hang on the day
 * of the run. The expected texts pass through local time and the app's own culture instead of
 * being spelled out.
 */
#include <gtest/gtest.h>

#include "app/localization/Localization.h"
#include "rewards/football/FootballBetItem.h"

namespace tessel::rewards {
namespace {

TEST(FootballKickOff, TodayShowsTheTimeThenTheDayAndTheYearOnlyWhenItDiffers) {
    // The starts below are later on this day, on the next day and in the next year, one for each
    // form of the text.
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    struct Case {
        QDateTime start;
        QString expected;
    };
    const QLocale culture = Localization::Culture();
    const auto local = [](const QDateTime& utc) { return utc.toLocalTime(); };
    const std::vector<Case> cases{
        {QDateTime(QDate(2026, 3, 10), QTime(18, 45), Qt::UTC),
         local(QDateTime(QDate(2026, 3, 10), QTime(18, 45), Qt::UTC)).toString("HH:mm")},
        {QDateTime(QDate(2026, 3, 11), QTime(12, 0), Qt::UTC),
         culture.toString(local(QDateTime(QDate(2026, 3, 11), QTime(12, 0), Qt::UTC)).date(), "d MMMM")},
        {QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC), culture.toString(QDate(2027, 1, 4), "d MMMM yyyy")},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(FootballBetItem::KickOffText(entry.start, now), entry.expected)
            << entry.start.toString().toStdString();
    // "d MMMM" holds one space, between day and month; a year would bring a second.
    EXPECT_EQ(FootballBetItem::KickOffText(cases[1].start, now).count(' '), 1) << "no year within the year";
}

}  // namespace
}  // namespace tessel::rewards
