/*
 * Stores a duration with the clock reading at which it was set and works out the time left on each
 * read, so nothing has to tick.
 */
#include "app/timers/CountdownTimer.h"

#include <QTime>

#include "platform/system/Clock.h"

namespace tessel {

qint64 CountdownTimer::RemainingTime() const {
    const qint64 elapsed = Clock::RealMs() - lastUpdateEngineTime;
    return remainingTime > elapsed ? remainingTime - elapsed : 0;
}

void CountdownTimer::SetRemainingTime(qint64 remainingMs) {
    remainingTime = remainingMs;
    lastUpdateEngineTime = Clock::RealMs();
}

QString CountdownTimer::ToStringHHMMSS() const {
    // With 25 hours left, 90,000,000 ms modulo a day leaves 3,600,000, shown as 01:00:00.
    constexpr qint64 msPerDay = 86'400'000;
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(RemainingTime() % msPerDay));
    return time.toString(time.hour() == 0 ? "mm:ss" : "HH:mm:ss");
}

}  // namespace tessel
