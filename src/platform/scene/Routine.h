#pragma once

#include <QString>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tessel {

struct RoutineRun;

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
class Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    Wait(Kind kind, double seconds, std::function<bool()> condition = {});
    // Out of line, so that GCC 12 never treats an awaited temporary as an aggregate.
    Wait(Wait&&) noexcept;
    Wait& operator=(Wait&&) noexcept;
    ~Wait();

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Park(*waiter.promise().run, waiter);
    }
    void await_resume() const {}

    bool IsEndOfFrame() const { return kind == Kind::EndOfFrame; }
    bool IsOver() const;

private:
    void Park(RoutineRun& run, std::coroutine_handle<> waiter);

    Kind kind;
    double until;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait WaitSeconds(double gameSeconds);
Wait WaitRealSeconds(double realSeconds);
Wait WaitUntil(std::function<bool()> condition);
/// Resumes once this frame has been laid out and drawn, before anything of the next one.
Wait EndOfFrame();

/// A timed sequence: a coroutine that does nothing until a node starts it or another routine awaits it.
/// Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a part of the caller: it stops with it, and what it throws reaches it.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Refers to a started routine without keeping it. Empty by default.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// False once the routine has ended or was stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Waits for the routine's end.
    Wait operator co_await() const;

private:
    friend class RoutineSet;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    std::weak_ptr<RoutineRun> run;
};

/// The routines of one owner; they end when it does.
class RoutineSet {
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet() { StopAll(); }

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, const QString& name = {});
    void Stop(const QString& name);
    void StopAll();

    /// The frame loop's part: resumes every routine whose wait is over.
    static void ResumeDue();
    static void ResumeEndOfFrame();

private:
    std::vector<std::pair<QString, RoutineHandle>> started;
};

}  // namespace tessel
