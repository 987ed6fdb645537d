/*
 * Formats numbers, compares versions, filters and recases text, and converts it to hashes and
 * hexadecimal. The functions keep no state between calls and return new values, except TrimEnd,
 * which edits its argument. The number writers take their separators from the one language check,
 * so grouping and decimal marks change together. Text is handled in UTF-16 units, so characters
 * outside the basic plane arrive as two surrogates.
 */
#include "app/utils/StringUtils.h"

#include <QCryptographicHash>

#include "app/localization/Localization.h"
#include "app/utils/EmojiSets.h"
#include "app/utils/EngineUtils.h"
#include "platform/system/Error.h"
#include "platform/system/Random.h"

namespace tessel::StringUtils {
namespace {

int VersionPart(const QStringList& parts, qsizetype index) {
    bool isNumber = false;
    // A part past the end counts as 0, so 1.2 equals 1.2.0. An empty part that is present, as in
    // "1..2", is not a number and throws.
    const int part = parts.value(index, "0").toInt(&isNumber);
    if (!isNumber) throw Error("Not a version: " + parts.join('.'));
    return part;
}

bool IsOtherSymbol(QChar unit) {
    return unit.category() == QChar::Mark_NonSpacing || unit.category() == QChar::Symbol_Other;
}

// An English reader takes a dot for a decimal point, and "$1.000" for one dollar.
bool IsEnglish() {
    return Localization::IsSameLanguage("English");
}

}  // namespace

QString ToDotNumber(double number) {
    const QChar separator = IsEnglish() ? ',' : '.';
    const double rounded = std::round(number);
    QString digits = QString::number(std::abs(rounded), 'f', 0);
    // Works from the right, so an insertion does not shift the positions still to come. 1250000
    // has seven digits and gets its separators at 4 and then at 1.
    for (qsizetype position = digits.size() - 3; position > 0; position -= 3) digits.insert(position, separator);
    // The sign follows the rounded value, so -0.4 gives 0 and not -0.
    return rounded < 0 ? '-' + digits : digits;
}

QString ToPlainNumber(qint64 number) {
    return IsEnglish() ? ToDotNumber(number) : QString::number(number);
}

QString ToTenthsNumber(qint64 tenths) {
    // The sign is taken before the division, which would lose it for small values: -5 / 10 is 0,
    // yet the text must read -0,5.
    const QString sign = tenths < 0 ? "-" : "";
    tenths = std::abs(tenths);
    return sign + QString::number(tenths / 10) + (IsEnglish() ? '.' : ',') + QString::number(tenths % 10);
}

QString TwoDigits(qint64 number) {
    return (number < 0 ? "-" : "") + QString::number(std::abs(number)).rightJustified(2, '0');
}

QString ToRomanNumeral(int number) {
    static constexpr std::pair<int, const char*> romanNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    QString text;
    for (const auto& [value, numeral] : romanNumerals) {
        // Takes the greatest value that still fits, and the subtractive pairs have entries of
        // their own, so 1994 becomes M, CM, XC, IV. Zero and negative numbers give an empty text.
        for (; number >= value; number -= value) text += numeral;
    }
    return text;
}

bool IsBiggerVersion(const QString& currentVersion, const QString& checkVersion, QChar splitChar) {
    const QStringList current = currentVersion.split(splitChar);
    const QStringList check = checkVersion.split(splitChar);
    for (qsizetype index = 0; index < std::max(current.size(), check.size()); ++index) {
        const int currentPart = VersionPart(current, index);
        const int checkPart = VersionPart(check, index);
        // The first part that differs decides, compared as a number: 1.10 is greater than 1.9.
        // Equal versions run through the loop and give false.
        if (currentPart != checkPart) return checkPart > currentPart;
    }
    return false;
}

QString RichTimeText(float time, const QString& format) {
    const QString hundredths = QString::number(time, 'f', 2).right(2);
    return QString(format).replace("{0}", QString::number(std::llround(time))).replace("{1}", hundredths);
}

QString GetFilteredInput(const QString& input, bool removeOtherSymbols) {
    QString kept;
    QChar heldHigh;
    for (const QChar unit : input) {
        // Surrogate halves have a category of their own, so this filter lets them through to the
        // emoji check below.
        if (removeOtherSymbols && IsOtherSymbol(unit)) continue;
        if (unit.isHighSurrogate()) {
            heldHigh = unit;
        } else if (!unit.isLowSurrogate()) {
            // The emoji check needs the whole code point, so a high half is only held until its
            // low half comes. A low half with nothing held is dropped.
            kept += unit;
        } else if (const QChar high = std::exchange(heldHigh, {}); !high.isNull()) {
            if (EmojiSets::CanDraw(QChar::surrogateToUcs4(high, unit))) kept.append(high).append(unit);
        }
    }
    return kept;
}

QString RemoveWhiteSpaces(const QString& text) {
    const QString collapsed = text.simplified();
    // simplified() strips both ends, so one space is put back where the text ended in white space.
    // Text of white space alone stays empty, and that test also keeps back() off an empty text.
    return !collapsed.isEmpty() && text.back().isSpace() ? collapsed + ' ' : collapsed;
}

QString RemoveNonAsciiText(const QString& text) {
    return QString(text).removeIf([](QChar unit) { return unit.isSurrogate(); });
}

QString DecodeEncodedNonAsciiCharacters(const QString& value) {
    static const QRegularExpression escape(R"(\\u(?<Value>[a-zA-Z0-9]{4}))");
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(value)) {
        bool isHexadecimal = false;
        const char16_t unit = match.captured("Value").toUShort(&isHexadecimal, 16);
        if (!isHexadecimal) throw Error("Not a hexadecimal escape: " + match.captured());
        // Each escape adds one UTF-16 unit, so two neighbouring escapes that hold a surrogate pair
        // join into one character.
        decoded += value.mid(done, match.capturedStart() - done) + QChar(unit);
        done = match.capturedEnd();
    }
    return decoded + value.mid(done);
}

bool IsBracketsBalanced(const QString& input) {
    int open = 0;
    for (const QChar unit : input) {
        if (unit == '[') ++open;
        // A closing bracket with none open fails at once, so "][" is unbalanced although its
        // counts agree.
        if (unit == ']' && --open < 0) return false;
    }
    return open == 0;
}

QString ConvertStringToPassword(const QString& text) {
    return QString(text.size(), '*');
}

QString UppercaseFirst(const QString& text) {
    return EngineUtils::ToUpper(text.left(1)) + EngineUtils::ToLower(text.mid(1));
}

QString UppercaseFirstLetter(const QString& markup) {
    static const QRegularExpression leading(R"(^(?:\s|</?[a-z][^<>]*>)*)");
    const qsizetype first = leading.match(markup).capturedLength();
    // Text that ends within the skipped part, or whose first character is a digit, a sign or
    // already a capital, comes back unchanged.
    if (first >= markup.size() || !markup[first].isLower()) return markup;
    return markup.left(first) + EngineUtils::ToUpper(markup.mid(first, 1)) + markup.mid(first + 1);
}

QString UppercaseWords(const QString& text) {
    QStringList words = text.split(' ');
    // Repeated spaces split into empty words, which stay empty, so the join restores the spacing.
    // The rest of each word is lower-cased.
    for (QString& word : words) word = UppercaseFirst(word);
    return words.join(' ');
}

QString DictionaryToString(const QList<std::pair<QString, QVariant>>& dictionary) {
    QStringList pairs;
    for (const auto& [key, value] : dictionary) {
        const bool isFlag = value.typeId() == QMetaType::Bool;
        // Flags go through ElementText to read True or False, where QVariant would write them in
        // lower case.
        pairs.append(key + '=' + (isFlag ? ElementText(value.toBool()) : value.toString()));
    }
    return '{' + pairs.join(',') + '}';
}

QString GetLastChars(const QString& source, int tailLength) {
    return source.right(tailLength);
}

void TrimEnd(QString& builder, QChar letter) {
    if (builder.endsWith(letter)) builder.chop(1);
}

QString TruncateLongString(const QString& text, int maxLength) {
    return text.left(maxLength);
}

QList<int> AllIndexOf(const QString& text, const QString& str, Qt::CaseSensitivity comparisonType) {
    // An empty search text would match without moving the search on, and the loop would never end.
    if (str.isEmpty()) throw Error("The text to find must not be empty");
    QList<int> indexes;
    // The search resumes behind each match, so matches do not overlap: "aa" in "aaaa" gives 0 and
    // 2.
    for (qsizetype at = text.indexOf(str, 0, comparisonType); at >= 0;
         at = text.indexOf(str, at + str.size(), comparisonType)) {
        indexes.append(int(at));
    }
    return indexes;
}

QString GetRandomString(int count) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    while (text.size() < count) text += alphabet[Random::Shared().Int(0, alphabet.size())];
    return text;
}

QString ToSha256Hash(const QString& text) {
    if (text.isEmpty()) return {};
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
}

QString ToHexString(const QString& text) {
    QByteArray bytes;
    // The low byte goes first, so "A" becomes 4100. FromHexString relies on this order.
    for (const QChar unit : text) bytes.append(char(unit.cell())).append(char(unit.row()));
    return bytes.toHex().toUpper();
}

QString FromHexString(const QString& hexString) {
    const QByteArray bytes = QByteArray::fromHex(hexString.left(hexString.size() / 2 * 2).toLatin1());
    // fromHex skips characters that are not hexadecimal, so a result shorter than half the input
    // shows that there were some. An odd last digit is cut off beforehand and raises no error.
    if (bytes.size() != hexString.size() / 2) throw Error("Not hexadecimal: " + hexString);
    QString text;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) text += QChar(uchar(bytes[at]), uchar(bytes[at + 1]));
    return text;
}

float RatioByCategory(const QString& text, QChar::Category category) {
    if (text.isEmpty()) return 0;
    return float(std::ranges::count(text, category, [](QChar unit) { return unit.category(); })) / float(text.size());
}

}  // namespace tessel::StringUtils
