/*
 * Turns each value into the int or string that Preferences takes, and turns it back in the
 * matching getter. 64-bit numbers travel as decimal text, dates as ISO text and int lists as
 * comma-joined text. SetIntList reads through GetIntList before it writes, so an append rewrites
 * the whole stored string.
 */
#include "app/utils/PlayerPrefsUtils.h"

namespace tessel::PlayerPrefsUtils {

bool GetBool(const QString& key, bool defaultVal) {
    return Preferences::GetInt(key, defaultVal ? 1 : 0) == 1;
}

void SetBool(const QString& key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

qint64 GetLong(const QString& key, qint64 defaultVal) {
    if (!Preferences::HasKey(key)) return defaultVal;
    bool isNumber = false;
    const qint64 value = Preferences::GetString(key).toLongLong(&isNumber);
    if (isNumber) return value;
    Log::Exception(Error("The stored " + key + " is not a number"));
    return defaultVal;
}

void SetLong(const QString& key, qint64 value) {
    Preferences::SetString(key, QString::number(value));
}

void SetDate(const QString& key, const QDateTime& dateTime) {
    Preferences::SetString(key, dateTime.toString("yyyy-MM-ddTHH:mm:ssZ"));
}

QDateTime GetDate(const QString& key, const QDateTime& defaultVal) {
    // Text that is missing or no ISO date parses as invalid, and then the default comes back as
    // given, without a conversion to local time.
    const QDateTime stored = QDateTime::fromString(Preferences::GetString(key), Qt::ISODate);
    return stored.isValid() ? stored.toLocalTime() : defaultVal;
}

void IncreaseIntPlayerPref(const QString& prefKey, int increaseAmount) {
    Preferences::SetInt(prefKey, int(qint64(Preferences::GetInt(prefKey)) + increaseAmount));
}

std::vector<int> GetIntList(const QString& key) {
    std::vector<int> list;
    if (!Preferences::HasKey(key)) return list;
    for (const QString& part : Preferences::GetString(key).split(',')) list.push_back(part.toInt());
    return list;
}

void SetIntList(const QString& key, const std::vector<int>& list, int limit, bool keepOldValues) {
    if (limit < 0) throw Error("limit must not be negative");
    std::vector<int> values = keepOldValues ? GetIntList(key) : std::vector<int>();
    values.insert(values.end(), list.begin(), list.end());
    // Trims from the front, where the oldest entries are. With limit 5, a stored 1,2,3,4 and a new
    // 5,6 leave 2,3,4,5,6.
    if (std::ssize(values) > limit) values.erase(values.begin(), values.end() - limit);
    Preferences::SetString(key, StringUtils::IEnumerableToString(values));
}

}  // namespace tessel::PlayerPrefsUtils
