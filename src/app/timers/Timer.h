#pragma once

#include "platform/system/Event.h"

namespace tessel {

/// Counts real milliseconds from a start value down or up to a target, ticking about once per interval.
/// A callback may stop, restart or destroy its timer.
class Timer : public Tracked {
public:
    using Handler = std::function<void(Timer&)>;

    Timer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver = {});
    explicit Timer(Handler onTimeElapsed = {}, Handler onTimeOver = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    virtual ~Timer() = default;

    /// Resumes from the last tick, and ticks at once. A running timer only logs a warning.
    virtual void Start();
    void Start(double startTime);
    /// Keeps all values and raises nothing.
    virtual void Stop();
    /// Stops the timer and drops its callbacks.
    virtual void Dispose();

    void SetOnElapsed(Handler handler) { onElapsed = std::move(handler); }
    void SetOnTimeOver(Handler handler) { onTimeOver = std::move(handler); }
    /// Raised after the handlers, for those who follow a timer that they do not own.
    Event<> OnElapsedEvent;
    Event<> OnTimeOverEvent;
    double ElapsedInterval() const { return interval; }
    void SetElapsedInterval(double ms) { interval = ms; }

    double StartTime() const { return startTime; }
    /// Also moves the current value there, and ticks.
    void SetStartTime(double ms);
    double TargetTime() const { return targetTime; }
    double CurrentTime() const { return currentTime; }
    double CurrentTimeBySecond() const { return currentTime / 1000; }
    double LastElapsedTime() const { return lastElapsedTime; }
    /// 1 counting up, -1 counting down.
    int TimeWay() const { return targetTime < startTime ? -1 : 1; }
    bool IsRunning() const { return run != nullptr; }
    bool IsTimeover() const { return (currentTime - targetTime) * TimeWay() >= 0; }

    /// The current value in whole milliseconds.
    qint64 ToTimeSpan() const;
    /// Hours, minutes and seconds.
    QString ToStringHHDDMM() const;
    /// Minutes and seconds; whole hours are left out.
    QString ToStringDDMM() const;

protected:
    void SetTargetTime(double ms);

private:
    /// One stretch from Start to Stop. Only the timer keeps it, so its steps end with it.
    struct Run : Tracked {
        double baseSeconds = 0;
    };

    void Step();
    void FinishWhenOver();
    void Raise(Handler handler, const Event<>& event);

    Handler onElapsed;
    Handler onTimeOver;
    std::unique_ptr<Run> run;
    double interval = 1000;
    double targetTime = 0;
    double startTime = 0;
    double currentTime = 0;
    double lastElapsedTime = 0;
    bool disposed = false;
};

}  // namespace tessel
