#pragma once

#include <QDateTime>

/// Epoch milliseconds, and the texts of countdowns and message times. A time span is a count of milliseconds.
namespace tessel::DateUtils {

inline constexpr qint64 msPerSecond = 1000;
inline constexpr qint64 msPerMinute = 60 * msPerSecond;
inline constexpr qint64 msPerHour = 60 * msPerMinute;
inline constexpr qint64 msPerDay = 24 * msPerHour;

qint64 CurrentUTCTimeToMillisecond();
qint64 CurrentUTCTimeToSecond();
QDateTime MillisecondToUtcTime(qint64 ms);
QDateTime MillisecondToLocalTime(qint64 ms);
/// Takes the wall-clock fields for UTC, whatever the date-time's zone.
qint64 UtcDateTimeToMillisecond(const QDateTime& dateTime);
/// The device's offset from UTC, in milliseconds.
qint64 UTCTimeOffset();
float MiliSecondsToSeconds(float value);
int ToDay(qint64 ms);

/// Whether the local time of day is strictly between the two full hours.
bool IsTimeInRange(int minHour, int maxHour);
bool IsToday(const QDateTime& dateTime);
bool IsSameDay(const QDateTime& dt, const QDateTime& param);
bool IsSameYear(const QDateTime& baseParam, const QDateTime& param);

/// "62:03": the minutes may pass 59.
QString MilisToMMSS(qint64 ms);
/// "100:00:00": hours, minutes and seconds, despite the name.
QString ToStringHHDDMM(qint64 ms);
/// A clock under one day. From there on, days and hours, or else the whole days plus one.
QString ToStringDayOrHHMMSS(qint64 ms, bool includeHourInCaseOfDayResult = false);
QString GetSingularOrPluralText(int count, const QString& pluralKey, const QString& singularKey);
/// The span in its largest unit; hours come with their minutes.
QString ToStringTime(qint64 ms);
/// The time of day of an instant, with its date unless that is today.
QString ToStringDateOrHHMM(qint64 epochMs);
/// The day above the time, on two lines.
QString FormatAsToday(const QDateTime& dateTime);

}  // namespace tessel::DateUtils
