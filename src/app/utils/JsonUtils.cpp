/*
 * Converts JSON values leniently, with Expect throwing where no reading fits. The narrower number
 * types build on the wider ones: float on double, int on qint64, and qint64 on double for what is
 * neither text nor a nonzero whole number.
 */
#include "app/utils/JsonUtils.h"

#include "platform/system/Error.h"
#include "platform/system/Json.h"

namespace tessel::JsonUtils {
namespace {

// The value stays out of the message: it may be a token.
void Expect(bool isConvertible, const char* type) {
    if (!isConvertible) throw Error(QString("A JSON value cannot be read as ") + type);
}

}  // namespace

template <>
double Convert(const QJsonValue& value) {
    if (value.isBool()) return value.toBool();
    bool isNumber = value.isDouble();
    const double number = value.isString() ? value.toString().toDouble(&isNumber) : value.toDouble();
    Expect(isNumber, "a number");
    return number;
}

template <>
float Convert(const QJsonValue& value) {
    return float(Convert<double>(value));
}

template <>
qint64 Convert(const QJsonValue& value) {
    // Text is parsed as an integer directly, so long digits keep their precision, but "2.5"
    // throws.
    if (value.isString()) {
        bool isNumber = false;
        const qint64 number = value.toString().toLongLong(&isNumber);
        Expect(isNumber, "a whole number");
        return number;
    }
    // Zero may also mean "not a whole number", so it goes on to the rounding below: 2.5 gives 2
    // and 3.5 gives 4.
    if (const qint64 whole = value.toInteger()) return whole;
    const double rounded = std::nearbyint(Convert<double>(value));
    // Converting a double beyond this range to an integer is undefined.
    Expect(std::abs(rounded) < 0x1p63, "a 64-bit number");
    return qint64(rounded);
}

template <>
int Convert(const QJsonValue& value) {
    const qint64 number = Convert<qint64>(value);
    Expect(std::in_range<int>(number), "a 32-bit number");
    return int(number);
}

template <>
bool Convert(const QJsonValue& value) {
    // A number is true unless zero, but text must be the word itself: " True " passes, "1" throws.
    if (!value.isString()) return Convert<double>(value) != 0;
    const QString word = value.toString().trimmed().toLower();
    Expect(word == "true" || word == "false", "true or false");
    return word == "true";
}

template <>
QString Convert(const QJsonValue& value) {
    return Json::TextOf(value);
}

template <>
QJsonObject Convert(const QJsonValue& value) {
    // Qt would answer an empty object for another kind.
    Expect(value.isObject(), "an object");
    return value.toObject();
}

template <>
QJsonArray Convert(const QJsonValue& value) {
    Expect(value.isArray(), "a list");
    return value.toArray();
}

}  // namespace tessel::JsonUtils
