#pragma once

#include <QString>

namespace tessel {

/// A duration that the server stated, readable later as the time left now. Each copy counts from its own stamp.
class CountdownTimer {
public:
    CountdownTimer() = default;
    explicit CountdownTimer(qint64 remainingMs) { SetRemainingTime(remainingMs); }

    /// Milliseconds left now, never below 0.
    qint64 RemainingTime() const;
    void SetRemainingTime(qint64 remainingMs);
    bool IsBiggerThenZero() const { return RemainingTime() > 0; }

    /// "59:59" or "01:02:03". Whole days are not shown.
    QString ToStringHHMMSS() const;

private:
    qint64 lastUpdateEngineTime = 0;
    qint64 remainingTime = 0;
};

}  // namespace tessel
