/*
 * Converts room and user variables to the type a caller asks for, even when the server sent a
 * different one. TryToGet passes the value to Convert, where an int is read as a qint64 first and
 * a qint64 that is not text as a double, so the wider types' rules apply to the narrower ones. A
 * failed conversion throws, and TryToGet turns that into a log line and an empty optional.
 */
#include "net/UserVariableUtils.h"

#include <QLocale>

#include "net/SFSUtils.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel::UserVariableUtils {
namespace {

using sfs::SFSValue;

QLocale DeviceLocale() {
    QLocale locale;
    // Keeps a number written as text free of thousands separators; the decimal sign still follows
    // the locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

template <class T>
T Parsed(T value, bool isValid) {
    if (!isValid) throw Error("The text does not convert");
    return value;
}

template <class T>
T Convert(const SFSValue& value) {
    return value.As<T>();
}

template <>
double Convert(const SFSValue& value) {
    if (const bool* flag = value.If<bool>()) return *flag;
    if (const int* whole = value.If<int>()) return *whole;
    const QString* text = value.If<QString>();
    if (!text) return value.As<double>();
    bool isValid = false;
    // A statement of its own, because Parsed takes isValid by value and the order in which
    // arguments are evaluated is not fixed.
    const double parsed = DeviceLocale().toDouble(*text, &isValid);
    return Parsed(parsed, isValid);
}

template <>
qint64 Convert(const SFSValue& value) {
    // Text is read straight as an integer, so long numbers stay exact. The text "12.5" throws,
    // while a double of 12.5 rounds to 12.
    const QString* text = value.If<QString>();
    if (!text) return SFSUtils::RoundToLong(Convert<double>(value));
    bool isValid = false;
    const qint64 parsed = text->toLongLong(&isValid);
    return Parsed(parsed, isValid);
}

template <>
int Convert(const SFSValue& value) {
    const qint64 wide = Convert<qint64>(value);
    // 3000000000 throws here instead of wrapping to another number.
    if (!std::in_range<int>(wide)) throw Error(QString("%1 does not fit an int").arg(wide));
    return int(wide);
}

template <>
bool Convert(const SFSValue& value) {
    const QString* text = value.If<QString>();
    if (!text) return Convert<double>(value) != 0;
    const QString word = text->trimmed().toLower();
    // The text " TRUE " gives true and the text "0" throws, though the number 0 is false.
    return Parsed(word == "true", word == "true" || word == "false");
}

template <>
QString Convert(const SFSValue& value) {
    if (const bool* flag = value.If<bool>()) return *flag ? "True" : "False";
    if (const int* whole = value.If<int>()) return QString::number(*whole);
    if (const double* real = value.If<double>()) return DeviceLocale().toString(*real, 'g', 15);
    return value.As<QString>();
}

}  // namespace

template <class T>
std::optional<T> TryToGet(const sfs::Variable* variable) {
    if (!variable) return std::nullopt;
    // For numbers and flags a null counts as a found 0 or false, not as a missing value. Text,
    // objects and arrays come back empty.
    if (variable->Value().IsNull()) return std::is_arithmetic_v<T> ? std::optional(T{}) : std::nullopt;
    try {
        return Convert<T>(variable->Value());
    } catch (const Error& error) {
        Log::Exception(Error(QString("Variable \"%1\": %2").arg(variable->Name(), error.Message())));
        return std::nullopt;
    }
}

// The template's body is in this file, so a further type needs a line here to link.
template std::optional<bool> TryToGet(const sfs::Variable*);
template std::optional<int> TryToGet(const sfs::Variable*);
template std::optional<qint64> TryToGet(const sfs::Variable*);
template std::optional<double> TryToGet(const sfs::Variable*);
template std::optional<QString> TryToGet(const sfs::Variable*);
template std::optional<SFSObject> TryToGet(const sfs::Variable*);
template std::optional<SFSArray> TryToGet(const sfs::Variable*);

const sfs::Variable* VariableOf(const sfs::UserPtr& source, const QString& key) {
    if (source) return source->GetVariable(key);
    // TryToGet accepts the null that follows, so a read without a user ends empty after this log
    // line.
    Log::Error("User is null");
    return nullptr;
}

}  // namespace tessel::UserVariableUtils
