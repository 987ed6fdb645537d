#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "platform/system/Log.h"

/// Lenient typed reading of JSON: "5" is a number, 5 is a text, and a fraction rounds half to even.
namespace tessel::JsonUtils {

/// Throws when the value cannot be made into a T. Only the types below exist.
template <class T>
T Convert(const QJsonValue& value);

template <>
qint64 Convert(const QJsonValue& value);
template <>
int Convert(const QJsonValue& value);
template <>
double Convert(const QJsonValue& value);
template <>
float Convert(const QJsonValue& value);
template <>
bool Convert(const QJsonValue& value);
template <>
QString Convert(const QJsonValue& value);
template <>
QJsonObject Convert(const QJsonValue& value);
template <>
QJsonArray Convert(const QJsonValue& value);

/// The default for an absent or null value, and also, with a log line, for one that does not convert.
template <class T>
T TryToGetOrDefault(const QJsonObject& dict, const QString& key, T defaultValue = {}) {
    const QJsonValue value = dict.value(key);
    if (!value.isUndefined() && !value.isNull()) Log::Guard([&] { defaultValue = Convert<T>(value); });
    return defaultValue;
}

}  // namespace tessel::JsonUtils
