/*
 * Checks the text helpers against fixed inputs and results: formatting, version comparison,
 * wrapping by character count or font width, and input filtering. The emoji families behind the
 * filter are shared state, so they are cleared only after the assertions that expect an emoji to
 * survive.
 */
#include "app/utils/StringUtils.h"

#include <QElapsedTimer>
#include <QFont>

#include "app/utils/EmojiSets.h"
#include "app/vocabulary/Games.h"
#include "platform/system/Error.h"

namespace tessel::StringUtils {
namespace {

TEST(StringUtils, FormatsAndCleans) {
    // Hex text spells UTF-16 units low byte first: "ğ" is U+011F, hence 1F01 behind 4100 for "A".
    // Reading it back drops a trailing odd digit.
    const std::pair<QString, QString> cases[] = {
        {ToDotNumber(999.5), "1.000"},
        {ToDotNumber(-1250), "-1.250"},
        {ToDotNumber(-0.2), "0"},
        {ToDotNumber(qint64(5'001'250'000), true), "$5.001.250.000"},
        {ToRomanNumeral(1994), "MCMXCIV"},
        {RichTimeText(12.25f, "{0}.{1}"), "12.25"},
        {RemoveWhiteSpaces("  a \t\n b  "), "a b "},
        {RemoveWhiteSpaces(" "), ""},
        {RemoveNonAsciiText("ç😀a"), "ça"},
        {DecodeEncodedNonAsciiCharacters(R"(da\u011f!)"), "dağ!"},
        {UppercaseWords("hELLO  wORLD"), "Hello  World"},
        {IEnumerableToString(std::vector{Suits::CLUBS, Suits::SPADES}), "CLUBS,SPADES"},
        {IEnumerableToString(QStringList{"a", ""}), "a"},
        {DictionaryToString({{"z", true}, {"a", {}}}), "{z=True,a=}"},
        {ToHexString("Ağ"), "41001F01"},
        {FromHexString("41001F014"), "Ağ"},
        {ToSha256Hash("abc").left(8), "BA7816BF"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual.toStdString(), expected.toStdString());
    // Matches do not overlap: after the hit at 0 the search resumes at 2, so 1 and 3 are not
    // reported.
    EXPECT_EQ(AllIndexOf("aaaAa", "aa", Qt::CaseInsensitive), QList({0, 2}));
    EXPECT_FALSE(IsBracketsBalanced("]["));
}

TEST(StringUtils, ComparesVersionsByNumber) {
    EXPECT_TRUE(IsBiggerVersion("1.2.3", "1.2.10"));
    EXPECT_FALSE(IsBiggerVersion("2.0", "1.9.9"));
    // A missing part counts as zero, which makes the two equal, and equal is not bigger.
    EXPECT_FALSE(IsBiggerVersion("1.2", "1.2.0"));
    EXPECT_THROW(IsBiggerVersion("1.2", "1.x"), Error);
    EXPECT_THROW(IsBiggerVersion("", "1"), Error);
}

TEST(StringUtils, WrapsAtSpacesAndAlwaysMakesProgress) {
    EXPECT_EQ(WrapTextStr("hello world", 5), "hello\nworld");
    EXPECT_EQ(WrapTextStr("abcdefghij", 4), "abcd\nefgh\nij");
    EXPECT_EQ(WrapText("a\n\n b ", 9), QStringList({"a", "", "b"}));
    // An emoji takes two UTF-16 units, so "a😀" would be three; the pair moves down whole instead
    // of being split.
    EXPECT_EQ(WrapText("a😀😀", 2), QStringList({"a", "😀", "😀"}));

    const QFont font("Noto Sans", 20);
    const float letter = HorizontalAdvance("A", font);
    EXPECT_EQ(WrapTextStr("AA AA AA", 5.5f * letter, font), "AA AA\nAA");
    // Four letters would fit into 4.5 widths, yet a word that must be cut gives the first line
    // three.
    EXPECT_EQ(WrapTextStr("AAAAAAA", 4.5f * letter, font), "AAA\nAAAA");
    // Even a line narrower than a letter takes one whole character, otherwise wrapping could not
    // end.
    EXPECT_EQ(WrapText("A😀A", 1, font), QStringList({"A", "😀", "A"}));
    EXPECT_EQ(WrapText("AAA A", 3.5f * letter, font), QStringList({"AAA", "A"}));
}

// Another player's chat line may be as long as the protocol allows, and it is wrapped on the main thread.
TEST(StringUtils, WrapsTheLongestMessageAtOnce) {
    const QFont font("Noto Sans", 20);
    const float line = 24 * HorizontalAdvance("A", font);
    const QString longest = QString("kelime ").repeated(4600);
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = WrapText(longest, line, font);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_GT(lines.size(), 1000);
    // Rejoining with spaces shows that no word was lost or cut.
    EXPECT_EQ(lines.join(' '), longest.trimmed());
}

TEST(StringUtils, FiltersOnlyWhatCannotBeDrawn) {
    const QString loneHigh(QChar(0xD83D));
    const QString unassigned = QString::fromUcs4(U"\U000D0000");
    EXPECT_EQ(GetFilteredInput("çay😀" + unassigned + loneHigh + "a"), "çay😀a");
    EXPECT_EQ(GetFilteredInput("a♥b", true), "ab");
    EmojiSets::SetFamilies({});
    EXPECT_EQ(GetFilteredInput("çay😀"), "çay");
}

}  // namespace
}  // namespace tessel::StringUtils
