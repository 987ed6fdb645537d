/*
 * Runs coroutines step by step from the frame loop. Start wraps a routine in a RoutineRun, lists
 * it in the shared runs and resumes it up to its first wait. Awaiting a Wait parks the run until
 * ResumeDue or ResumeEndOfFrame picks it up again. Routines awaited directly share the outer run,
 * which resumes the innermost one. The list keeps the runs alive while handles refer to them
 * weakly, and a later pass removes those that have ended.
 */
#include "platform/scene/Routine.h"

#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"

namespace tessel {

/// One started routine, together with those that it awaits.
struct RoutineRun {
    explicit RoutineRun(Routine routine) : root(std::move(routine)), innermost(root->handle) {
        root->handle.promise().run = this;
    }

    void Resume() {
        // Has to come before resume(), during which the routine parks its next wait here.
        wait.reset();
        isInside = true;
        innermost.resume();
        isInside = false;
        if (root->handle.done()) Log::Guard([this] { root->await_resume(); });
        if (root->handle.done() || isOver) End();
    }

    // A coroutine must not be destroyed while it runs, so one that stops itself is only marked
    // here, and Resume destroys it once control comes back.
    void End() {
        isOver = true;
        if (!isInside) root.reset();
    }

    std::optional<Routine> root;
    std::coroutine_handle<> innermost;
    std::optional<Wait> wait;
    double parkedInFrame = 0;
    bool isInside = false;
    bool isOver = false;
};

namespace {

// Sums of frame durations fall a hair short of round numbers.
constexpr double timeSlack = 1e-5;

PerRun<std::vector<std::shared_ptr<RoutineRun>>> runs;

void ResumeWhere(bool (*isDue)(const RoutineRun&)) {
    std::erase_if(*runs, [](const auto& run) { return run->isOver; });
    // Loops over a copy, because a resumed routine may start others and so grow the list. Those
    // are left for the next pass.
    for (const auto& run : std::vector(*runs)) {
        if (run->isOver || !run->wait) continue;
        bool shouldResume = false;
        if (!Log::Guard([&] { shouldResume = isDue(*run); })) run->End();
        if (shouldResume && !run->isOver) run->Resume();
    }
}

}  // namespace

// The deadline counts from here, not from the co_await: one second begun at 10 is over from
// 10.99999 on.
Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : kind(kind),
      until(seconds + (kind == Kind::RealTime ? Clock::RealSeconds() : Clock::GameSeconds()) - timeSlack),
      condition(std::move(condition)) {}

Wait::Wait(Wait&&) noexcept = default;
Wait& Wait::operator=(Wait&&) noexcept = default;
Wait::~Wait() = default;

bool Wait::IsOver() const {
    switch (kind) {
        case Kind::GameTime: return Clock::GameSeconds() >= until;
        case Kind::RealTime: return Clock::RealSeconds() >= until;
        case Kind::Condition: return condition();
        case Kind::EndOfFrame: return false;
    }
    return false;
}

void Wait::Park(RoutineRun& run, std::coroutine_handle<> waiter) {
    run.innermost = waiter;
    // Keeps ResumeDue from ending a wait in the frame that began it, as the deadline of NextFrame
    // has already passed by now.
    run.parkedInFrame = Clock::GameSeconds();
    run.wait = std::move(*this);
}

Wait NextFrame() {
    return WaitSeconds(0);
}

Wait WaitSeconds(double gameSeconds) {
    return {Wait::Kind::GameTime, gameSeconds};
}

Wait WaitRealSeconds(double realSeconds) {
    return {Wait::Kind::RealTime, realSeconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Control passes straight into the awaited routine, in the same frame. Through the shared run its
// waits park the whole chain, and its end leads back to the caller.
Routine::Handle Routine::await_suspend(Handle caller) const {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto running = run.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() const {
    const auto running = run.lock();
    if (running && !running->isOver) running->End();
}

Wait RoutineHandle::operator co_await() const {
    return WaitUntil([awaited = *this] { return !awaited.IsRunning(); });
}

RoutineHandle RoutineSet::Start(Routine routine, const QString& name) {
    std::erase_if(started, [](const auto& entry) { return !entry.second.IsRunning(); });
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    const RoutineHandle handle(run);
    // Entered before the first step, so that the routine can already be stopped through the set
    // while it runs.
    started.emplace_back(name, handle);
    runs->push_back(run);
    run->Resume();
    return handle;
}

void RoutineSet::Stop(const QString& name) {
    // Copied, since ending a routine destroys its locals, whose destructors may change the set.
    for (const auto& [startedAs, handle] : std::vector(started)) {
        if (startedAs == name) handle.Stop();
    }
}

void RoutineSet::StopAll() {
    if (started.empty()) return;
    for (const auto& entry : std::exchange(started, {})) entry.second.Stop();
}

void RoutineSet::ResumeDue() {
    ResumeWhere([](const RoutineRun& run) { return run.parkedInFrame < Clock::GameSeconds() && run.wait->IsOver(); });
}

void RoutineSet::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.wait->IsEndOfFrame(); });
}

}  // namespace tessel
