#pragma once

#include <QDateTime>
#include <map>
#include <vector>

#include "app/utils/JsonUtils.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Error.h"
#include "platform/system/Preferences.h"

/// The stored forms of values that Preferences cannot hold directly.
namespace tessel::PlayerPrefsUtils {

inline constexpr char SPLITTER = ';';

bool GetBool(const QString& key, bool defaultVal = true);
void SetBool(const QString& key, bool value);

qint64 GetLong(const QString& key, qint64 defaultVal = 0);
void SetLong(const QString& key, qint64 value);

/// Stores the wall-clock fields as they are; GetDate takes them for UTC and answers in local time.
void SetDate(const QString& key, const QDateTime& dateTime);
QDateTime GetDate(const QString& key, const QDateTime& defaultVal = {});

void IncreaseIntPlayerPref(const QString& prefKey, int increaseAmount);

/// A part that is not a number reads as 0.
std::vector<int> GetIntList(const QString& key);
/// Keeps the last `limit` entries.
void SetIntList(const QString& key, const std::vector<int>& list, int limit = 5, bool keepOldValues = true);

/// The zero of T when the text does not convert.
template <class T>
T GetSpecificTypeWithDefault(const QString& text) {
    try {
        return JsonUtils::Convert<T>(text);
    } catch (const Error&) {
        return {};
    }
}

template <class Dictionary>
void SetDictionary(const QString& key, const Dictionary& dictionary) {
    Preferences::SetString(key, StringUtils::IEnumerableToString(dictionary, QChar(SPLITTER)));
}

/// Keys and values lose their spaces. Throws for an entry without a comma and for a repeated key.
template <class Key, class Value>
std::map<Key, Value> GetDictionary(const QString& key) {
    static const QRegularExpression padding(R"(^[\[\]]+|[\[\]]+$| )");
    std::map<Key, Value> dictionary;
    const QString stored = Preferences::GetString(key);
    if (stored.isEmpty()) return dictionary;
    for (QString entry : stored.split(SPLITTER)) {
        const QStringList parts = entry.remove(padding).split(',');
        if (parts.size() < 2) throw Error("An entry of " + key + " has no value");
        const auto added =
            dictionary.emplace(GetSpecificTypeWithDefault<Key>(parts[0]), GetSpecificTypeWithDefault<Value>(parts[1]));
        if (!added.second) throw Error("An entry of " + key + " occurs twice");
    }
    return dictionary;
}

}  // namespace tessel::PlayerPrefsUtils
