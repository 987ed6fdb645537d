/*
 * Checks how a language is chosen, how its table turns a key into text and what happens when the
 * files on the device are damaged. Init picks the language and SetLanguageCode asks for another,
 * which takes effect in a later frame; that is why tests let plain frames pass between a change
 * and a check. The state belongs to one run of the app, and EndRun lets a test begin another run
 * while files it then writes are found by the next Init.
 */
#include "app/localization/Localization.h"

#include <QGlyphRun>
#include <QTextLayout>

#include "app/utils/EngineUtils.h"
#include "platform/system/Device.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"
#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel::Localization {
namespace {

using testing::ElementsAre;

void Start() {
    Init();
    PassPlainFrames();
}

TEST(Localization, PrefersTheStoredChoiceThenThePhoneThenTheDefault) {
    // Each row holds the stored code, the language of the phone and the expected result. An
    // unknown stored code goes straight to the default: with \"klingon\" stored, a Turkish phone
    // still gets English.
    const std::array<QString, 3> cases[] = {
        {"", "Turkish", "turkish"},
        {"", "Finnish", "english"},
        {"turkish", "English", "turkish"},
        {"klingon", "Turkish", "english"},
    };
    for (const auto& [stored, phone, expected] : cases) {
        EndRun();
        if (!stored.isEmpty()) Preferences::SetString("languageCode", stored);
        Device::SetSystemLanguage(phone);
        Start();
        EXPECT_EQ(LanguageCode(), expected) << qPrintable(stored + '/' + phone);
    }
}

TEST(Localization, AChangeSwapsTableAndCultureThenTellsListeners) {
    // Before Init a lookup gives an empty text rather than the key, and a change of language is
    // refused with an Error.
    EXPECT_EQ(GetText("TODAY"), "");
    EXPECT_THROW(SetLanguageCode("turkish"), Error);
    Start();
    Tracked listener;
    QStringList heard;
    OnLanguageCodeChangeEvent().AddListener(&listener, [&] { heard.append(GetText("TODAY")); });

    // Codes are matched by case, so the capital letter makes this one unknown.
    EXPECT_THROW(SetLanguageCode("Turkish"), Error);
    // Two changes within one frame count as one. The old table keeps answering until the frame
    // passes, and the listener is then called a single time, with the last language already in
    // place.
    SetLanguageCode("english");
    SetLanguageCode("turkish");
    EXPECT_EQ(GetText("TODAY"), "Today");
    PassPlainFrames();
    EXPECT_THAT(heard, ElementsAre("Bugün"));
    EXPECT_EQ(Preferences::GetString("languageCode"), "turkish");
    EXPECT_EQ(PrepareText("[0]", {1.5}), "1,5");
    // Turkish pairs i with İ and ı with I. Converting by the rules of another language would turn
    // \"pişti\" into a word with an undotted capital.
    EXPECT_EQ(EngineUtils::ToUpper("pişti ılık") + EngineUtils::ToLower(" IİI"), "PİŞTİ ILIK ıiı");
}

TEST(Localization, ParametersCannotInjectTagsOrPlaceholders) {
    // A placeholder without a value stays visible: [1] was given as nullopt and [3] was not given
    // at all. [0] is filled at both of its places.
    EXPECT_EQ(PrepareText("[0]-[1]-[2]-[0]-[3]", {5, std::nullopt, "x"}), "5-[1]-x-5-[3]");
    // Inserted text is not searched again. A second pass would find the [1] that came from the
    // first parameter and give \"two two\".
    EXPECT_EQ(PrepareText("[0] [1]", {"[1]", "two"}), "[1] two");
    // A plain string is taken as text, so its tags are shown as typed. A parameter passed as
    // Markup, as in the last check, keeps its tags.
    const Markup hostile{PrepareText("[0]", {"<b>Ali</b>"})};
    EXPECT_FALSE(hostile.HasTags());
    EXPECT_EQ(hostile.ToPlain(), "<b>Ali</b>");
    EXPECT_EQ(PrepareText("[0]", {Markup{"<b>Ali</b>"}}), "<b>Ali</b>");
}

TEST(Localization, ACountOfOneTakesItsOwnWordsWhereTheLanguageHasThem) {
    // The count picks the words and the parameters fill them, and the two are independent:
    // PRIZE_LOCKED is chosen by the number of members so far, which is its second parameter.
    struct Case {
        const char* language;
        const char* key;
        qint64 count;
        TextParams parameters;
        QString expected;
    };
    // Zero takes the ordinary words, as in \"0 seconds ago\". A key with no words of its own for
    // one, such as TODAY, falls back to its ordinary text without complaint.
    const Case cases[] = {
        {"english", "SECONDS_AGO", 1, {1}, "1 second ago"},
        {"english", "SECONDS_AGO", 0, {0}, "0 seconds ago"},
        {"english", "TODAY", 1, {}, "Today"},
        {"english",
         "TEAM_CHEST.PRIZE_LOCKED",
         1,
         {5, 1},
         "The ranking prizes open once at least 5 members have brought cups. So far 1 has."},
        {"english",
         "TEAM_CHEST.PRIZE_LOCKED",
         3,
         {5, 3},
         "The ranking prizes open once at least 5 members have brought cups. So far 3 have."},
        {"english", "LOYALTY_BONUS.FRIENDS", 1, {1, "$500"}, "1 friend × $500:"},
        {"english", "FB_INVITE.REMAINING", 1, {1}, "Invite 1 more friend to win the reward!"},
        {"english",
         "SOCIALIZING.BUDDY_LIST_NOT_AVAILABLE_SEND_GIFT_GAME_INFO",
         1,
         {1},
         "Finish 1 more game today to send gifts."},
        {"english", "TIMES_OVER_ALERT", 1, {1}, "You lost your seat because your time ran out."},
        {"english", "TIMES_OVER_ALERT", 2, {2}, "You lost your seat because your time ran out 2 times."},
        {"english", "SCRATCH_AND_WIN.REWARD_TIMES", 1, {1}, "Once in 100 cards"},
        {"english", "CASH_OUT.INVITE_REQUIREMENT_2", 1, {1}, "Redeem within a day of installing"},
        {"english", "MISSION.PARAMETER.TIMES", 1, {1}, "once"},
        {"turkish", "DAYS_AGO", 1, {1}, "1 gün önce"},
        {"turkish",
         "TEAM_CHEST.PRIZE_LOCKED",
         1,
         {5, 1},
         "Sıralama ödülleri en az 5 üye kupa getirince açılır. Şimdiye kadar 1 üye getirdi."},
    };
    Start();
    for (const Case& c : cases) {
        SetLanguageCode(c.language);
        PassPlainFrames();
        EXPECT_EQ(GetCountText(c.key, c.count, c.parameters), c.expected) << c.key << ' ' << c.count;
    }
    EXPECT_EQ(CountKey("FB_INVITE.REMAINING", 1), "FB_INVITE.REMAINING.ONE") << "for what takes a key";
    EXPECT_EQ(CountKey("FB_INVITE.REMAINING", 2), "FB_INVITE.REMAINING");
}

TEST(Localization, ALessonCallsItsGameAsTheTableDoes) {
    Start();
    for (const char* language : {"english", "turkish"}) {
        SetLanguageCode(language);
        PassPlainFrames();
        // The name is read from the table rather than written here, so renaming the game without
        // changing its lessons fails in either language.
        const QString name = GetText("GAME_TYPE_1");
        for (const char* key : {"TUTORIAL.SOLO.0", "TUTORIAL.SOLO.2"})
            EXPECT_TRUE(GetText(key).contains(name)) << language << ' ' << key << ": " << qPrintable(GetText(key));
    }
}

TEST(Localization, TheDeviceCopyWinsUnlessItIsDamaged) {
    Files::Write(Files::DataPath("english.json"), R"({"data": {"TODAY": "Now [0]", "BLANK": null}})");
    Init();
    // The unknown first key falls back to the second, whose text comes from the device copy and is
    // filled with the same parameters.
    EXPECT_EQ(GetTextOrDefault("NOPE", "TODAY", {1}), "Now 1");
    LogLines log;
    // A null value is treated like a missing one: the key itself is shown, so that the gap can be
    // seen, and one line is logged.
    EXPECT_EQ(GetText("BLANK"), "BLANK");
    EXPECT_THAT(log.Take(), ElementsAre("BLANK english, value is empty or not exist"));

    EndRun();
    // One file breaks off in the middle of its JSON and the other holds bytes that are not valid
    // UTF-8. Start has to get past both and use the built-in data.
    Files::Write(Files::DataPath("english.json"), "{\"data\": [");
    Files::Write(LocalizationConfigs::CONFIG_FILE_CACHE_PATH(), "\xFF\xFE");
    Start();
    EXPECT_EQ(GetText("TODAY"), "Today");
    EXPECT_EQ(log.Take().size(), 4) << "each damaged file, and that it is dropped";

    // Else every start would trip over them again.
    EXPECT_FALSE(Files::Exists(Files::DataPath("english.json")));
    EXPECT_FALSE(Files::Exists(LocalizationConfigs::CONFIG_FILE_CACHE_PATH()));
    EndRun();
    Start();
    EXPECT_EQ(GetText("TODAY"), "Today");
    EXPECT_THAT(log.Take(), ElementsAre());
}

TEST(Localization, ArabicIsShapedOnceByQt) {
    const QString beh = "ب";
    // The cached list names Arabic alone, so Start settles on it whatever the phone speaks.
    Files::Write(LocalizationConfigs::CONFIG_FILE_CACHE_PATH(), R"({"languages": [{"code": "arabic"}]})");
    Files::Write(Files::DataPath("arabic.json"), R"({"data": {"WORD": "ب[0]ب"}})");
    Start();
    const QString word = GetText("WORD", {beh});
    // The table and the parameter must come out as plain letters in reading order. Qt reorders and
    // joins them at layout, and text shaped beforehand would be treated twice.
    ASSERT_EQ(word, beh + beh + beh);

    QTextLayout layout(word, QFont("Noto Naskh Arabic"));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    EXPECT_GT(line.cursorToX(0), line.cursorToX(3)) << "runs from right to left";
    const QGlyphRun run = layout.glyphRuns().value(0);
    ASSERT_FALSE(run.isEmpty());
    // A joined beh is drawn with other glyphs than a beh standing alone, so finding the lone glyph
    // in the run would mean that no joining took place.
    EXPECT_FALSE(run.glyphIndexes().contains(run.rawFont().glyphIndexesForString(beh).value(0)))
        << "letters are joined";
}

}  // namespace
}  // namespace tessel::Localization
