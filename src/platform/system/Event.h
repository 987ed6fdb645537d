#pragma once

#include <array>
#include <cstring>
#include <tuple>
#include <vector>

#include "platform/system/Callback.h"

namespace tessel {

/// The untyped half of an Event: order, identity and the guard around each call.
class ListenerList {
public:
    ListenerList();
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    /// Removes every listener of `owner`, lambdas included.
    void RemoveListeners(const Lifeline& owner);
    void RemoveAllListeners();
    int ListenerCount() const;

protected:
    using MethodId = std::array<void*, 2>;
    using Call = std::function<void(const void* arguments)>;

    template <class Method>
    static MethodId IdOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    void Add(Lifeline owner, MethodId method, Call call, bool toFirst);
    void Remove(const Lifeline& owner, MethodId method);
    bool Contains(const Lifeline& owner, MethodId method) const;
    void Raise(const void* arguments) const;

private:
    struct Listener;
    struct Listeners;
    // Shared with a running Raise, since a listener may destroy the event's owner.
    std::shared_ptr<Listeners> listeners;
};

/// An ordered list of listeners. A listener is an object (QObject or Tracked) and a method: adding it twice does
/// nothing, and it lapses when the object dies. One that throws is logged and the rest still run.
///
/// A method may take all the arguments, or none; for a single pointer argument it may take the pointee instead.
template <class... Arguments>
class Event : public ListenerList {
public:
    /// `function` is a method of `owner`, or a lambda that lives as long as `owner` (and is never a duplicate).
    template <class Owner, class Function>
    void AddListener(Owner* owner, Function function) {
        Listen(owner, std::move(function), false);
    }

    template <class Owner, class Function>
    void AddListenerToFirst(Owner* owner, Function function) {
        Listen(owner, std::move(function), true);
    }

    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        Remove(owner, IdOf(method));
    }

    template <class Owner, class Method>
    bool IsListenerRegistered(Owner* owner, Method method) const {
        return Contains(owner, IdOf(method));
    }

    /// Calls the listeners present now, skipping those that an earlier one removes.
    void Execute(const Arguments&... arguments) const {
        const Packed packed(arguments...);
        Raise(&packed);
    }

private:
    // Copied, because a listener may replace the very member that was passed.
    using Packed = std::tuple<Arguments...>;

    template <class Function, class... Self>
    static void Invoke(const Function& function, const void* arguments, Self*... self) {
        [[maybe_unused]] const Packed& packed = *static_cast<const Packed*>(arguments);
        if constexpr (std::is_invocable_v<Function, Self*..., const Arguments&...>) {
            std::apply([&](const Arguments&... values) { std::invoke(function, self..., values...); }, packed);
        } else if constexpr (std::is_invocable_v<Function, Self*...>) {
            std::invoke(function, self...);
        } else {
            if (const auto& pointer = std::get<0>(packed)) std::invoke(function, self..., *pointer);
        }
    }

    template <class Owner, class Function>
    void Listen(Owner* owner, Function function, bool toFirst) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Call call = [owner, function](const void* arguments) { Invoke(function, arguments, owner); };
            Add(owner, IdOf(function), std::move(call), toFirst);
        } else {
            Call call = [function = std::move(function)](const void* arguments) { Invoke(function, arguments); };
            Add(owner, {}, std::move(call), toFirst);
        }
    }
};

/// Remembers what an object listens to, so that one `Clear` undoes it all.
///
///     listening.Add(hub.OnFinishGame, this, &Screen::OnFinishGame);   // when shown
///     listening.Clear();                                              // when hidden
class Subscriptions {
public:
    /// The event must outlive the `Clear`.
    template <class Channel, class Owner, class Method>
    void Add(Channel& event, Owner* owner, Method method) {
        event.AddListener(owner, method);
        removals.push_back([&event, owner, method] { event.RemoveListener(owner, method); });
    }

    template <class Channel, class Owner, class Method>
    void AddToFirst(Channel& event, Owner* owner, Method method) {
        event.AddListenerToFirst(owner, method);
        removals.push_back([&event, owner, method] { event.RemoveListener(owner, method); });
    }

    void Clear();

private:
    std::vector<Callback> removals;
};

}  // namespace tessel
