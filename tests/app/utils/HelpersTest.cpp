/*
 * Checks small helpers that share no state with one another: dates, lenient JSON, stored
 * preferences, colours and canvas sizes, collections, guarded callbacks and card geometry. Most
 * tests call a function and compare its result directly. The date test first starts Localization
 * because its words come from the language table, and those with a LogLines object also count the
 * lines that a tolerated failure leaves behind.
 */
#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "app/utils/DictionaryWithDefault.h"
#include "app/utils/EngineUtils.h"
#include "app/utils/EnumerableUtils.h"
#include "app/utils/EventUtils.h"
#include "app/utils/MathUtils.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "app/utils/SerializationUtils.h"
#include "app/vocabulary/PlatformUtils.h"
#include "platform/system/Json.h"
#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel {
namespace {

using testing::ElementsAre;

TEST(DateUtils, WritesCountdownsAndMessageTimes) {
    using namespace DateUtils;
    Localization::Init();
    PassPlainFrames();
    const qint64 now = CurrentUTCTimeToMillisecond();
    // Minutes do not roll over into hours and a started second is cut off, so 62 minutes and 3999
    // milliseconds read 62:03. Without the flag exactly one day already reads as 2 days, since the
    // day under way is counted too; with it the full days and remaining hours are written, and
    // zero hours are left out. Beyond a year the rest is dropped: 400 days are 1 year.
    const std::pair<QString, QString> cases[] = {
        {MilisToMMSS(62 * msPerMinute + 3999), "62:03"},
        {ToStringHHDDMM(100 * msPerHour), "100:00:00"},
        {ToStringDayOrHHMMSS(msPerDay - 1), "23:59:59"},
        {ToStringDayOrHHMMSS(msPerDay), "2 days"},
        {ToStringDayOrHHMMSS(msPerDay + 5 * msPerHour, true), "1 day 5 hours"},
        {ToStringDayOrHHMMSS(2 * msPerDay, true), "2 days"},
        {ToStringTime(0), "0 second"},
        {ToStringTime(90 * msPerMinute), "1 hour 30 minutes"},
        {ToStringTime(364 * msPerDay), "364 days"},
        {ToStringTime(400 * msPerDay), "1 year"},
        {ToStringDateOrHHMM(now), "12:00"},
        {ToStringDateOrHHMM(now - msPerDay), "09 March 12:00"},
        {FormatAsToday(MillisecondToLocalTime(now)), "Today\n12:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual.toStdString(), expected.toStdString());
    // The clock of the test stands at 12:00. The first hour belongs to the range and the last does
    // not, so 12 to 13 matches and 9 to 12 fails.
    EXPECT_TRUE(IsTimeInRange(12, 13));
    EXPECT_FALSE(IsTimeInRange(9, 12));
}

TEST(JsonUtils, ConvertsLenientlyAndLogsWhatItCannot) {
    using JsonUtils::TryToGetOrDefault;
    const QJsonObject json = Json::ParseObject(
        R"({"five": 5, "up": 3.5, "down": 2.5, "word": "abc", "yes": "TRUE", "none": null, "big": 9007199254740993})");
    LogLines log;
    EXPECT_EQ(TryToGetOrDefault<QString>(json, "five"), "5");
    EXPECT_TRUE(TryToGetOrDefault<bool>(json, "five") && TryToGetOrDefault<bool>(json, "yes"));
    // Halves go to the even neighbour: 3.5 becomes 4 and 2.5 becomes 2.
    EXPECT_EQ(TryToGetOrDefault<int>(json, "up"), 4);
    EXPECT_EQ(TryToGetOrDefault<int>(json, "down"), 2);
    // This is 2 to the power of 53 plus 1, which a double cannot hold, so a detour through double
    // would change its last digit.
    EXPECT_EQ(TryToGetOrDefault<qint64>(json, "big"), 9007199254740993);
    // Null and absent values give the defaults, 9 + 1, without a log line.
    EXPECT_EQ(TryToGetOrDefault(json, "none", 9) + TryToGetOrDefault(json, "absent", 1), 10);
    EXPECT_TRUE(log.Take().isEmpty());
    // Here a value exists but does not fit: a word is no number, and the big one exceeds an int.
    // The defaults are used again, but each case is logged.
    EXPECT_EQ(TryToGetOrDefault(json, "word", 9) + TryToGetOrDefault(json, "big", 1), 10);
    EXPECT_EQ(log.Take().size(), 2);
}

TEST(PlayerPrefsUtils, KeepsItsStoredForms) {
    using namespace PlayerPrefsUtils;
    SetIntList("list", {1, 2, 3, 4});
    // New numbers are appended and the oldest dropped beyond five, so 1 to 4 followed by 5 and 6
    // leaves 2 to 6.
    SetIntList("list", {5, 6});
    EXPECT_EQ(Preferences::GetString("list"), "2,3,4,5,6");
    SetIntList("list", {}, 5, false);
    // With false the old list is replaced. An empty list does not survive the round trip: it is
    // read back as a single 0.
    EXPECT_THAT(GetIntList("list"), ElementsAre(0));

    const QDateTime afternoon({2024, 5, 7}, {15, 4, 5}, Qt::UTC);
    SetDate("date", afternoon);
    EXPECT_EQ(Preferences::GetString("date"), "2024-05-07T15:04:05Z");
    EXPECT_EQ(GetDate("date"), afternoon);
    EXPECT_EQ(GetLong("date", 8), 8);

    const std::map<int, bool> flags{{1, true}, {20, false}};
    SetDictionary("flags", flags);
    EXPECT_EQ(Preferences::GetString("flags"), "[1, True];[20, False]");
    EXPECT_EQ((GetDictionary<int, bool>("flags")), flags);
    // A key stored twice is an error on reading; neither value quietly wins.
    Preferences::SetString("flags", "[1, True];[1, False]");
    EXPECT_THROW((GetDictionary<int, bool>("flags")), Error);
}

TEST(EngineUtils, KnowsCulturesColoursAndTheCanvas) {
    using namespace EngineUtils;
    EXPECT_EQ(GetCulturalCode("turkish"), "tr-TR");
    // Languages are known by their names, so even \"tr\" falls back to the English culture.
    EXPECT_EQ(GetCulturalCode("tr"), "en-US");
    // The last two digits are ignored and the colour comes back fully opaque, in capitals.
    EXPECT_EQ(ColorToHex(HexToColor("ff800011")), "FF8000FF");
    EXPECT_THROW(HexToColor("F80"), Error);
    // The smaller of the two ratios sets the scale. For 2000 by 1000 these are 2.08 and 1.5625, so
    // the width becomes 2000 / 1.5625 = 1280. For 400 by 300 the width decides, and the height
    // grows to 720.
    EXPECT_EQ(GetCanvasWidthHeightAfterScale({960, 640}, {2000, 1000}), QSizeF(1280, 640));
    EXPECT_EQ(GetCanvasWidthHeightAfterScale({960, 640}, {400, 300}), QSizeF(960, 720));
    EXPECT_TRUE(FullDeviceInfo().contains("\nsupportsVibration : False\n"));
    EXPECT_EQ(PlatformUtils::GetPlatform("ANDROID"), 11);
    EXPECT_THROW(PlatformUtils::GetPlatform("Android"), Error);
}

TEST(Collections, DrawCompareAndDefault) {
    using namespace EnumerableUtils;
    const std::vector all{1, 2, 3};
    // Asking for more than there is gives each element once, with no repeats to fill up.
    EXPECT_THAT(PickRandom(all, 9), testing::UnorderedElementsAre(1, 2, 3));
    std::vector left = all;
    EXPECT_EQ(Pop(left), 1);
    // Pulling removes what it returns, so the two draws are 2 and 3 in either order and add up to
    // 5.
    EXPECT_EQ(PullRandom(left) + PullRandom(left), 5);
    EXPECT_THROW(PullRandom(left), Error);
    EXPECT_THROW(PickRandom(left), Error);
    // Repeats are not counted: a single 3 is enough for both.
    EXPECT_TRUE(ContainsAll(all, std::vector{3, 3, 1}));
    EXPECT_FALSE(ContainsAll(all, std::vector{3, 4}));

    DictionaryWithDefault<int, int> sevens(7);
    EXPECT_EQ(sevens[1], 7);
    // Reading an absent key gives the default without storing it, so a lookup does not make the
    // dictionary grow.
    EXPECT_TRUE(sevens.empty());

    const QVariant nested = QVariantMap{{"list", QVariantList{1, "two"}}};
    EXPECT_EQ(SerializationUtils::DeepClone(nested), nested);
    EXPECT_THROW(SerializationUtils::ByteArrayToObject(SerializationUtils::ObjectToByteArray(nested).chopped(3)),
                 Error);
}

TEST(EventUtils, AFailingHandlerNeverReachesTheRaiser) {
    int calls = 0;
    const Callback count = [&] { ++calls; };
    const Callback fail = [] { throw Error("expected"); };
    LogLines log;
    EventUtils::FireEventInTryCatch(fail);
    EventUtils::FireEventInTryCatch(Callback());
    // The handlers share one guard: the failure ends the list and the last handler is not called.
    // Hence one call, and two log lines together with the failure above; the empty callback adds
    // none.
    EventUtils::FireEventWithoutReflection(std::vector{count, fail, count});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Take().size(), 2);
}

TEST(MathUtils, FansCardsAndPicksSelections) {
    using namespace MathUtils;
    // With at most 7 in a row, 13 cards make a row of 6 and a row of 7, and card 6 begins the
    // second. It lines up with card 0, with 30 less in height and 1 less in depth. Card 9 is the
    // middle of its row, and card 10 lies 40 to its right.
    const Fan twoRows = CalculateEllipse(13, 40, 1, 7, 30, 2, {0, 50, 0}, {600, 100});
    EXPECT_EQ(twoRows.rotations[0], twoRows.rotations[6]);
    EXPECT_LT((twoRows.positions[0] - twoRows.positions[6] - QVector3D(0, 30, 1)).length(), 0.01);
    EXPECT_LT((twoRows.positions[9] - QVector3D(0, 50, -1)).length(), 0.01);
    EXPECT_NEAR(twoRows.positions[10].x(), 40, 0.1);
    const Fan pair = CalculateEllipse1(2, 60, 100, 10, 1, -0.1f, {}, 1);
    // Two cards lie evenly around the centre, so each takes half of the 100 in width and half of
    // the 10 degrees.
    EXPECT_NEAR(pair.positions[0].x(), -50, 0.01);
    EXPECT_NEAR(pair.rotations[1].z(), -5, 0.01);

    // Angles run from 0 to 360, so straight down is 270 and not -90.
    EXPECT_NEAR(Vector2ToDegree({0, 0}, {0, -1}), 270, 0.001);
    // 7 is as far from 5 as from 9, and the earlier index wins.
    EXPECT_EQ(GetClosestValueIndex({1, 5, 9}, 7), 1);
    EXPECT_THAT(Combinations(std::vector{1, 2, 3}, 2),
                ElementsAre(ElementsAre(1, 2), ElementsAre(1, 3), ElementsAre(2, 3)));
    // Asking for more elements than there are gives no combination at all, not a shorter one.
    EXPECT_TRUE(Combinations(std::vector{1, 2, 3}, 4).empty());
}

}  // namespace
}  // namespace tessel
