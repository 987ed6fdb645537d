#pragma once

#include <functional>
#include <memory>

namespace tessel {

/// Drops every PerRun value, newest first. Called when the app shuts down and between tests.
void EndRun();

namespace detail {
void AtEndOfRun(std::function<void()> reset);
}

/// A static value that lasts for one run of the app: made on first use, dropped by EndRun. Main thread only.
///
///     static PerRun<Hub> hub;                 hub->Send(...);
///     static PerRun<bool> hasFocus{true};     *hasFocus = false;
template <class T>
class PerRun {
public:
    PerRun() : make([] { return new T(); }) {}
    explicit PerRun(T initial) : make([initial] { return new T(initial); }) {}

    T& operator*() {
        if (!value) {
            value = make();
            detail::AtEndOfRun([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::function<T*()> make;
    // Deleted by EndRun alone: at process exit Qt is already gone.
    T* value = nullptr;
};

}  // namespace tessel
