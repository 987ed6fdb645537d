/*
 * Writes the same amounts in Turkish and in English and compares the exact text, which pins
 * separators, unit letters and rounding for both. A case holds a function and not a finished
 * string, because the text has to be made after the language is set.
 */
#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "support/SceneTest.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {
namespace {

using AmountTexts = SceneTest;

// The hall's dots group the thousands in Turkish and its comma marks the short amounts' tenths; English readers get
// the other way round, since a dot is their decimal point.
TEST_F(AmountTexts, GroupTheThousandsAsTheLanguageDoes) {
    using namespace ProductStringUtils;
    struct Case {
        QString turkish;
        QString english;
        QString (*write)();
    };
    // 999.5 rounds up and so gains a separator. Plain numbers are grouped in English only.
    // 5,001,250,000 does not fit in 32 bits. The last amount lies just under a trillion and must
    // move up to the next unit, not read as a thousand billions.
    const Case cases[] = {
        {"1.250.000", "1,250,000", [] { return StringUtils::ToDotNumber(1'250'000); }},
        {"1.000", "1,000", [] { return StringUtils::ToDotNumber(999.5); }},
        {"-1.250", "-1,250", [] { return StringUtils::ToDotNumber(-1250); }},
        {"999", "999", [] { return StringUtils::ToDotNumber(999); }},
        {"25000", "25,000", [] { return StringUtils::ToPlainNumber(25'000); }},
        {"$5.001.250.000", "$5,001,250,000", [] { return StringUtils::ToDotNumber(qint64(5'001'250'000), true); }},
        {"$250.000", "$250,000", [] { return ChipToString(250'000); }},
        {"99.999", "99,999", [] { return ChipShortToString(99'999, false); }},
        {"$250,5B", "$250.5K", [] { return ChipShortToString(250'500); }},
        {"$3,2M", "$3.2M", [] { return ChipShortToString(3'200'000); }},
        {"1,5Mr", "1.5B", [] { return ToShortNumber(1.5e9); }},
        {"1,0T", "1.0T", [] { return ToShortNumber(999'999'995'904); }},
    };
    for (const char* language : {"turkish", "english"}) {
        Localization::SetLanguageCode(language);
        Step();
        for (const Case& figure : cases) {
            EXPECT_EQ(figure.write(), QString(language) == "english" ? figure.english : figure.turkish) << language;
        }
    }
}

}  // namespace
}  // namespace tessel
