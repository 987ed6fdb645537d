/*
 * Keeps listeners in order and calls them so that each may add, remove or destroy while the calls
 * run. Raise walks a copy of the list but checks the live one before each call. Entries are
 * shared, so a listener that removes itself stays whole until its call returns.
 */
#include "platform/system/Event.h"

#include <algorithm>

#include "platform/system/Log.h"

namespace tessel {

struct ListenerList::Listener {
    Lifeline owner;
    MethodId method;
    Call call;

    // A lambda has the all-null method id, which matches nothing: it is never a duplicate, and
    // goes only by owner or with the whole list.
    bool Is(const Lifeline& otherOwner, MethodId otherMethod) const {
        return method != MethodId{} && method == otherMethod && owner == otherOwner;
    }
};

struct ListenerList::Listeners : std::vector<std::shared_ptr<const Listener>> {};

ListenerList::ListenerList() = default;

ListenerList::~ListenerList() {
    RemoveAllListeners();
}

void ListenerList::Add(Lifeline owner, MethodId method, Call call, bool toFirst) {
    if (!listeners) listeners = std::make_shared<Listeners>();
    std::erase_if(*listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    // A listener already present keeps its place, even when `toFirst` is set.
    if (Contains(owner, method)) return;
    auto listener = std::make_shared<const Listener>(Listener{std::move(owner), method, std::move(call)});
    listeners->insert(toFirst ? listeners->begin() : listeners->end(), std::move(listener));
}

void ListenerList::Remove(const Lifeline& owner, MethodId method) {
    if (listeners) std::erase_if(*listeners, [&](const auto& listener) { return listener->Is(owner, method); });
}

void ListenerList::RemoveListeners(const Lifeline& owner) {
    if (listeners) std::erase_if(*listeners, [&](const auto& listener) { return listener->owner == owner; });
}

void ListenerList::RemoveAllListeners() {
    if (listeners) listeners->clear();
}

bool ListenerList::Contains(const Lifeline& owner, MethodId method) const {
    return listeners && std::ranges::any_of(*listeners, [&](const auto& entry) { return entry->Is(owner, method); });
}

int ListenerList::ListenerCount() const {
    if (!listeners) return 0;
    return int(std::ranges::count_if(*listeners, [](const auto& listener) { return listener->owner.IsAlive(); }));
}

void ListenerList::Raise(const void* arguments) const {
    if (!listeners) return;
    // Holds the list in case a listener destroys this object. The destructor empties the list, so
    // the remaining listeners are then skipped.
    const std::shared_ptr<Listeners> live = listeners;
    const Listeners snapshot = *live;
    for (const auto& listener : snapshot) {
        const bool isListed = std::ranges::any_of(*live, [&](const auto& other) {
            // The second test lets a method that was removed and added again during this run still
            // be called, though its entry is new.
            return other == listener || other->Is(listener->owner, listener->method);
        });
        if (isListed && listener->owner.IsAlive()) Log::Guard([&] { listener->call(arguments); });
    }
}

void Subscriptions::Clear() {
    for (const Callback& remove : std::exchange(removals, {})) remove();
}

}  // namespace tessel
