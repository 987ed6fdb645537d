/*
 * Turns elapsed time into one ordered pass over the scene. A timer measures real time and hands it
 * to Step, which moves the game clock first, then hooks, routines, tweens and QML animations, so
 * all of them see the same frame time. Step can also be called directly with a chosen duration,
 * without the timer running.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Routine.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Clock.h"
#include "platform/system/Tasks.h"

namespace tessel {

qint64 FrameLoop::AnimationClock::elapsed() const {
    // In milliseconds of game time: 0.25 s after the start gives 250.
    return isRunning() ? std::llround((Clock::GameSeconds() - startedAt) * 1000) : 0;
}

void FrameLoop::AnimationClock::start() {
    startedAt = Clock::GameSeconds();
    QAnimationDriver::start();
}

FrameLoop::FrameLoop() {
    animationClock.install();
    timer.setTimerType(Qt::PreciseTimer);
    SetTargetFrameRate(targetFrameRate);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { StepByMachineClock(); });
}

void FrameLoop::Start() {
    lastStepAt = Clock::RealSeconds();
    timer.start();
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
    // Whole milliseconds: 60 frames per second gives 16, and rates above 1000 still give 1.
    timer.setInterval(std::max(1000 / targetFrameRate, 1));
}

void FrameLoop::StepByMachineClock() {
    // After a stall the game resumes where it was, instead of leaping.
    constexpr double longestFrame = 1.0 / 3;
    const double now = Clock::RealSeconds();
    // `lastStepAt` takes the true time even when the step is capped, so after a stall of 2 s the
    // game moves by a third of a second and the rest is never made up.
    Step(std::min(now - std::exchange(lastStepAt, now), longestFrame));
}

void FrameLoop::Step(double seconds) {
    RoutineSet::ResumeEndOfFrame();

    Clock::BeginFrame(seconds);
    Pointer::BeginFrame();
    Lifecycle::BeginFrame();
    Tasks::RunPosted();
    // What is left over carries into later frames: a first frame of 0.05 s runs two steps of 0.02
    // and keeps 0.01. A short frame may run none.
    for (fixedStepDebt += seconds; fixedStepDebt >= fixedStepSeconds; fixedStepDebt -= fixedStepSeconds) {
        Lifecycle::Run(Lifecycle::Hook::FixedStep);
    }
    Lifecycle::Run(Lifecycle::Hook::Frame);
    RoutineSet::ResumeDue();
    Tweens::Advance(seconds);
    if (animationClock.isRunning()) animationClock.advance();
    Lifecycle::Run(Lifecycle::Hook::LateFrame);
    Lifecycle::EndFrame();
}

}  // namespace tessel
