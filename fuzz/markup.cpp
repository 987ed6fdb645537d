// The helpers that put outside text into the app's markup, fill texts with parameters and reshape text.
//
// An input is a text and its parameters, in pieces ended by zero bytes. The first piece is read as markup that the
// app wrote, and as text that our server wrote for a reader; the others as what a player or the server sent.

#include <QFont>
#include <QRegularExpression>

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Markup.h"
#include "rig/AppRig.h"
#include "rig/FuzzedInput.h"
#include "social/mini_profile/ProfileInfoHelper.h"
#include "support/PlainFrames.h"

namespace {

using namespace tessel;

/// What the converter may write: Qt's tags for ours, line breaks and escaped text.
const QRegularExpression& HtmlTags() {
    static const QRegularExpression tags(
        R"re(<br>|</?(b|i)>|<font color="#[0-9a-f]{6,8}">|</font>|<span style="font-size:\d+px">|</span>|)re"
        R"re(<img src="qrc:/assets/art/suits/\w+\.svg" width="\d+" height="\d+" align="middle">)re",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return tags;
}

void Check(bool isRight, const char* what) {
    if (isRight) return;
    std::fprintf(stderr, "Wrong: %s\n", what);
    std::abort();
}

/// Whatever the markup, the result is well-formed and names nothing but the tags it knows.
void CheckConversion(const Markup& markup) {
    const QString html = markup.ToHtml(24);
    const QString bare = QString(html).remove(HtmlTags());
    Check(!bare.contains('<') && !bare.contains('>'), "the converter wrote a tag of its own");
    for (const char* name : {"b", "i", "font", "span"}) {
        Check(html.count(QString("<%1>").arg(name)) + html.count(QString("<%1 ").arg(name)) ==
                  html.count(QString("</%1>").arg(name)),
              "the converter left a tag open");
    }
    markup.ToPlain();
    markup.NeedsRichText();
}

/// Outside text never brings tags, and reads as it came.
void CheckEscaping(const QString& plain) {
    const Markup escaped{Markup::Escape(plain)};
    const QString asItCame = QString(plain).replace(QStringLiteral("<\u2060"), "<");
    Check(!escaped.HasTags(), "escaped text has tags");
    Check(escaped.ToPlain() == asItCame, "escaped text reads otherwise");
    Check(!escaped.ToHtml(24).remove("<br>").contains('<'), "escaped text became a tag");
    Check(Markup{Markup::Escape(escaped.text)}.text == escaped.text, "escaping twice changed the text");
    const Markup bold{social::ProfileInfoHelper::GetFormattedValue(plain)};
    Check(bold.ToPlain() == asItCame, "a profile value reads otherwise");
}

/// The server's text keeps only its own styles, each closed within it, so the words around it look as they did.
void CheckServerText(const QString& text) {
    const Markup fromServer = Markup::FromServer(text);
    CheckConversion(fromServer);
    const QString html = fromServer.ToHtml(24);
    Check(!html.contains("<span") && !html.contains("<img"), "the server's text kept a size or a sprite");
    Check(Markup{"<i>" + fromServer.text + "</i>"}.ToHtml(24) == "<i>" + html + "</i>",
          "the server's text restyled the words around it");
}

void CheckFilling(const QString& text, const QStringList& outside) {
    const TextParams parameters(outside.begin(), outside.end());
    const QString filled = Localization::PrepareText(text, parameters);
    CheckConversion(Markup{filled});
    if (text == "[0]" && !outside.isEmpty())
        Check(Markup{filled}.ToPlain() == QString(outside[0]).replace(QStringLiteral("<\u2060"), "<"),
              "a parameter reads otherwise");
    Localization::GetText(text, parameters);
    Localization::GetText("CHAT_TITLE", parameters);
}

void Reshape(const QString& text, int number) {
    const int width = number % 64 - 4;
    StringUtils::WrapText(text, width);
    StringUtils::WrapTextStr(text, width);
    StringUtils::WrapText(text, float(width * 8), QFont());
    StringUtils::GetFilteredInput(text, number & 1);
    StringUtils::RemoveWhiteSpaces(text);
    StringUtils::RemoveNonAsciiText(text);
    try {
        StringUtils::DecodeEncodedNonAsciiCharacters(text);
    } catch (const Error&) {
        // An escape of four letters that are not all hexadecimal is a format error.
    }
    StringUtils::IsBracketsBalanced(text);
    StringUtils::UppercaseFirst(text);
    StringUtils::UppercaseWords(text);
    StringUtils::TruncateLongString(text, width);
    StringUtils::GetLastChars(text, width);
    try {
        StringUtils::FromHexString(text);
    } catch (const Error&) {
        // It refuses what is not hexadecimal.
    }
    StringUtils::RichTimeText(float(number) / 7, text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartQt(argc, argv);
    Localization::Init();
    PassPlainFrames();
    Localization::SetLanguageCode("english");
    PassPlainFrames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzedInput input(data, size);
    const int number = input.Byte();
    const QString text = input.Text();
    QStringList outside;
    while (!input.IsEmpty()) outside.append(input.Text());

    CheckConversion(Markup{text});
    CheckEscaping(text);
    CheckServerText(text);
    for (const QString& plain : outside) CheckEscaping(plain);
    CheckFilling(text, outside);
    Reshape(text, number);
    return 0;
}
