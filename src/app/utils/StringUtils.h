#pragma once

#include <QStringList>
#include <QVariantMap>
#include <concepts>

#include "platform/system/NamedEnum.h"

class QFont;

/// The text toolbox. Lengths and indexes count UTF-16 units.
namespace tessel::StringUtils {

/// Rounded, grouped by thousands: 1.250.000, and 1,250,000 in English. Every whole figure on screen is written by it.
QString ToDotNumber(double number);
/// A whole figure that the hall writes without separators in Turkish, 25000, grouped for English readers: 25,000.
QString ToPlainNumber(qint64 number);
/// A figure counted in tenths, with its one decimal: 12 gives 1,2, and 1.2 in English. The short amounts use it.
QString ToTenthsNumber(qint64 tenths);

template <std::integral Integer>
QString ToDotNumber(Integer number, bool addDollarSign = false) {
    return (addDollarSign ? "$" : "") + ToDotNumber(double(number));
}

/// At least two digits, as clocks show them.
QString TwoDigits(qint64 number);
QString ToRomanNumeral(int number);
/// Whether `checkVersion` is the greater. Throws for an empty version or a part that is not a number.
bool IsBiggerVersion(const QString& currentVersion, const QString& checkVersion, QChar splitChar = '.');
/// Fills "{0}" with the rounded time and "{1}" with its hundredths.
QString RichTimeText(float time, const QString& format);

/// Lines of at most `maxLength` units, broken at white space where there is some.
QStringList WrapText(const QString& text, int maxLength);
/// The same for a width, measured in `font`.
QStringList WrapText(const QString& text, float maxAdvance, const QFont& font);
QString WrapTextStr(const QString& text, int maxLength, int* lineCount = nullptr);
QString WrapTextStr(const QString& text, float maxAdvance, const QFont& font);
float HorizontalAdvance(const QString& input, const QFont& font, int quantity = 1);

/// Drops what the app cannot draw: characters outside the basic plane that no emoji set holds.
QString GetFilteredInput(const QString& input, bool removeOtherSymbols = false);
/// Collapses each run of white space into one space, and drops the run at the start.
QString RemoveWhiteSpaces(const QString& text);
/// Drops every character outside the basic plane; accented letters stay.
QString RemoveNonAsciiText(const QString& text);
QString DecodeEncodedNonAsciiCharacters(const QString& value);
bool IsBracketsBalanced(const QString& input);
QString ConvertStringToPassword(const QString& text);

QString UppercaseFirst(const QString& text);
QString UppercaseWords(const QString& text);
/// The first letter read upper-cased and the rest as it is; tags of the app's markup before it are passed over.
QString UppercaseFirstLetter(const QString& markup);

/// How an element reads in a joined list: an enumeration by name, a pair as "[key, value]".
template <class T>
QString ElementText(const T& element) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(element);
    } else if constexpr (std::is_same_v<T, bool>) {
        return element ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(element);
    } else if constexpr (requires { element.second; }) {
        return '[' + ElementText(element.first) + ", " + ElementText(element.second) + ']';
    } else {
        return element;
    }
}

/// The elements joined with `splitter`, of which none is left at the end.
template <class Collection>
QString IEnumerableToString(const Collection& collection, QChar splitter = ',') {
    QString text;
    for (const auto& element : collection) text += ElementText(element) + splitter;
    while (text.endsWith(splitter)) text.chop(1);
    return text;
}

/// "{key=value,key=value}".
QString DictionaryToString(const QList<std::pair<QString, QVariant>>& dictionary);

QString GetLastChars(const QString& source, int tailLength);
/// Removes the last unit when it is `letter`.
void TrimEnd(QString& builder, QChar letter);
QString TruncateLongString(const QString& text, int maxLength);
QList<int> AllIndexOf(const QString& text, const QString& str, Qt::CaseSensitivity comparisonType);
QString GetRandomString(int count);
/// 64 capital hexadecimal digits, or nothing for an empty text.
QString ToSha256Hash(const QString& text);
/// The UTF-16 little-endian bytes in hexadecimal, and back.
QString ToHexString(const QString& text);
QString FromHexString(const QString& hexString);
float RatioByCategory(const QString& text, QChar::Category category);

}  // namespace tessel::StringUtils
