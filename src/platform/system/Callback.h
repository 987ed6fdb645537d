#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace tessel {

using Callback = std::function<void()>;

/// Base of a plain object that listens or waits, so that its listeners and callbacks lapse when it dies.
/// A QObject needs no such base.
class Tracked {
public:
    Tracked() = default;
    // A copy is another object, with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

private:
    friend class Lifeline;
    mutable std::shared_ptr<void> token;
};

/// Tells whether an object still lives, without keeping it.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const QObject* owner);
    Lifeline(const Tracked* owner);

    bool IsAlive() const { return !object.isNull() || !token.expired(); }
    bool operator==(const Lifeline& other) const;

private:
    QPointer<const QObject> object;
    std::weak_ptr<void> token;
};

/// Wraps a deferred callback so that it does nothing once `owner` is gone.
template <class Function>
auto Guarded(Lifeline owner, Function function) {
    return [owner = std::move(owner), function = std::move(function)](auto&&... arguments) mutable -> void {
        if (owner.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// Empties a stored callback and then runs it, so that it runs once even if it re-enters.
void RunOnce(Callback& callback);

}  // namespace tessel
