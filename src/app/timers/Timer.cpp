/*
 * Runs a timer on frame steps from TimerManager, working out its value from the clock rather than
 * adding up frames. Start() makes a Run whose lifetime is the registration: dropping it in Stop()
 * or at the end is what ends the steps. Handlers may destroy the timer, so code that goes on after
 * raising one first checks a Lifeline, on the run or on the timer itself.
 */
#include "app/timers/Timer.h"

#include "app/timers/TimerManager.h"
#include "app/utils/DateUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace tessel {

Timer::Timer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver)
    : onElapsed(std::move(onTimeElapsed)),
      onTimeOver(std::move(onTimeOver)),
      targetTime(targetTime),
      startTime(startTime),
      currentTime(startTime),
      lastElapsedTime(startTime) {}

Timer::Timer(Handler onTimeElapsed, Handler onTimeOver)
    : Timer(0, 0, std::move(onTimeElapsed), std::move(onTimeOver)) {}

void Timer::Start() {
    if (IsRunning()) {
        Log::Warning("Time is continue.You have to stop first for start it !");
        return;
    }
    run = std::make_unique<Run>();
    run->baseSeconds = Clock::RealSeconds();
    // Registered before the first tick, so a handler that stops the timer in that tick ends this
    // run.
    const Lifeline thisRun(run.get());
    TimerManager::Instance().Add(thisRun, [this] { Step(); });

    SetStartTime(lastElapsedTime);
    // A timer already at its target, such as the default 0 to 0, finishes inside Start().
    if (thisRun.IsAlive()) FinishWhenOver();
}

void Timer::Start(double startTime) {
    const Lifeline self(this);
    SetStartTime(startTime);
    if (self.IsAlive()) Start();
}

void Timer::Stop() {
    run.reset();
}

void Timer::Dispose() {
    if (std::exchange(disposed, true)) return;
    Stop();
    onElapsed = onTimeOver = {};
    OnElapsedEvent.RemoveAllListeners();
    OnTimeOverEvent.RemoveAllListeners();
}

void Timer::SetStartTime(double ms) {
    startTime = currentTime = lastElapsedTime = ms;
    Raise(onElapsed, OnElapsedEvent);
}

void Timer::SetTargetTime(double ms) {
    targetTime = ms;
    lastElapsedTime = currentTime;
}

void Timer::Step() {
    const Lifeline thisRun(run.get());
    currentTime = startTime + (Clock::RealSeconds() - run->baseSeconds) * 1000 * TimeWay();
    // Decided before the clamp below. Counting down from 10000, a frame 1016 ms in gives 8984; the
    // difference of -1016 times -1 reaches 1000, so a tick is due, and the next is measured from
    // 8984.
    const bool isTickDue = (currentTime - lastElapsedTime) * TimeWay() >= interval;
    // A late frame, as after a pause, must not show a value beyond the target.
    if (IsTimeover()) currentTime = targetTime;
    if (isTickDue) {
        lastElapsedTime = currentTime;
        Raise(onElapsed, OnElapsedEvent);
    }
    // A handler that restarted the timer made a new Run, which this old step must not finish.
    if (thisRun.IsAlive()) FinishWhenOver();
}

void Timer::FinishWhenOver() {
    if (!IsTimeover()) return;
    const Lifeline self(this);
    currentTime = targetTime;
    // Dropped before the handlers run, so they see a stopped timer and can start it again; from
    // here only the timer's own Lifeline can be checked.
    run.reset();
    Raise(onElapsed, OnElapsedEvent);
    if (self.IsAlive()) Raise(onTimeOver, OnTimeOverEvent);
}

// Takes a copy, because the handler may replace itself or destroy the timer.
void Timer::Raise(Handler handler, const Event<>& event) {
    const Lifeline self(this);
    if (handler) handler(*this);
    if (self.IsAlive()) event.Execute();
}

qint64 Timer::ToTimeSpan() const {
    return std::llround(currentTime);
}

QString Timer::ToStringHHDDMM() const {
    return DateUtils::ToStringHHDDMM(ToTimeSpan());
}

QString Timer::ToStringDDMM() const {
    return DateUtils::MilisToMMSS(ToTimeSpan() % DateUtils::msPerHour);
}

}  // namespace tessel
