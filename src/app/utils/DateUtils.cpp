/*
 * Cuts millisecond spans into units for clock and countdown texts, and converts between epoch
 * milliseconds and date-times. Countdown texts share one path: a part function reduces the span to
 * a count, and UnitText joins it to a word looked up by the Unit's keys. Divisions truncate, so an
 * unfinished unit is not counted. The day tests compare dates as they stand, without converting
 * zones.
 */
#include "app/utils/DateUtils.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Clock.h"

namespace tessel::DateUtils {
namespace {

using StringUtils::TwoDigits;

struct Unit {
    const char* plural;
    const char* singular;
};

constexpr Unit year{"COUNTDOWN_PLURAL_YEAR", "COUNTDOWN_SINGULAR_YEAR"};
constexpr Unit day{"COUNTDOWN_PLURAL_DAY", "COUNTDOWN_SINGULAR_DAY"};
constexpr Unit hour{"COUNTDOWN_PLURAL_HOUR", "COUNTDOWN_SINGULAR_HOUR"};
constexpr Unit minute{"COUNTDOWN_PLURAL_MINUTE", "COUNTDOWN_SINGULAR_MINUTE"};
constexpr Unit second{"COUNTDOWN_PLURAL_SECOND", "COUNTDOWN_SINGULAR_SECOND"};

// The hours left over once whole days are taken out: 25 hours give 1.
int HoursPart(qint64 ms) {
    return int(ms / msPerHour % 24);
}

int MinutesPart(qint64 ms) {
    return int(ms / msPerMinute % 60);
}

int SecondsPart(qint64 ms) {
    return int(ms / msPerSecond % 60);
}

QString UnitText(int count, Unit unit) {
    return GetSingularOrPluralText(count, unit.plural, unit.singular);
}

QString FurtherUnitText(int count, Unit unit) {
    return count > 0 ? ' ' + UnitText(count, unit) : QString();
}

}  // namespace

qint64 CurrentUTCTimeToMillisecond() {
    return Clock::UtcMs();
}

qint64 CurrentUTCTimeToSecond() {
    return Clock::UtcMs() / msPerSecond;
}

QDateTime MillisecondToUtcTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDateTime MillisecondToLocalTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms);
}

qint64 UtcDateTimeToMillisecond(const QDateTime& dateTime) {
    return QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).toMSecsSinceEpoch();
}

qint64 UTCTimeOffset() {
    // Qt gives the offset in seconds, hence the factor.
    return Clock::LocalNow().offsetFromUtc() * msPerSecond;
}

float MiliSecondsToSeconds(float value) {
    return value / msPerSecond;
}

int ToDay(qint64 ms) {
    return int(ms / msPerDay);
}

// Both bounds count from the same midnight, so `minHour` must be the smaller.
bool IsTimeInRange(int minHour, int maxHour) {
    const qint64 now = Clock::LocalNow().time().msecsSinceStartOfDay();
    return now > minHour * msPerHour && now < maxHour * msPerHour;
}

bool IsToday(const QDateTime& dateTime) {
    // The other side is local time, so `dateTime` must be local too.
    return IsSameDay(dateTime, Clock::LocalNow());
}

bool IsSameDay(const QDateTime& dt, const QDateTime& param) {
    return dt.date() == param.date();
}

bool IsSameYear(const QDateTime& baseParam, const QDateTime& param) {
    return baseParam.date().year() == param.date().year();
}

QString MilisToMMSS(qint64 ms) {
    return TwoDigits(ms / msPerMinute) + ':' + TwoDigits(SecondsPart(ms));
}

QString ToStringHHDDMM(qint64 ms) {
    // The remainder is under an hour, so here the minutes stay below 60.
    return TwoDigits(ms / msPerHour) + ':' + MilisToMMSS(ms % msPerHour);
}

QString ToStringDayOrHHMMSS(qint64 ms, bool includeHourInCaseOfDayResult) {
    if (ms < msPerDay) return ToStringHHDDMM(ms);
    // A started day counts as a full one: 27 hours read as 2 days here, but as 1 day and 3 hours
    // below.
    if (!includeHourInCaseOfDayResult) return UnitText(ToDay(ms) + 1, day);
    return UnitText(ToDay(ms), day) + FurtherUnitText(HoursPart(ms), hour);
}

QString GetSingularOrPluralText(int count, const QString& pluralKey, const QString& singularKey) {
    // Zero takes the singular word, as one does.
    return QString::number(count) + ' ' + Localization::GetText(count < 2 ? singularKey : pluralKey);
}

QString ToStringTime(qint64 ms) {
    // A year is a flat 365 days, and what is left is dropped: 400 days read as 1 year.
    if (const int years = ToDay(ms) / 365; years > 0) return UnitText(years, year);
    if (ToDay(ms) > 0) return UnitText(ToDay(ms), day);
    if (HoursPart(ms) > 0) return UnitText(HoursPart(ms), hour) + FurtherUnitText(MinutesPart(ms), minute);
    if (MinutesPart(ms) > 0) return UnitText(MinutesPart(ms), minute);
    return UnitText(SecondsPart(ms), second);
}

QString ToStringDateOrHHMM(qint64 epochMs) {
    // Made local first, because IsToday compares with the local date.
    const QDateTime local = MillisecondToLocalTime(epochMs);
    return Localization::Culture().toString(local, IsToday(local) ? "HH:mm" : "dd MMMM HH:mm");
}

QString FormatAsToday(const QDateTime& dateTime) {
    if (IsToday(dateTime)) return Localization::GetText("TODAY") + '\n' + dateTime.toString("HH:mm");
    return Localization::Culture().toString(dateTime, "dd MMMM\nHH:mm");
}

}  // namespace tessel::DateUtils
