#pragma once

#include <QString>
#include <memory>

#include "platform/system/Event.h"

namespace tessel {

/// The base of whatever travels through a channel that is found by name: responses and requests.
class EventArgs {
public:
    virtual ~EventArgs() = default;

protected:
    EventArgs() = default;
    EventArgs(const EventArgs&) = default;
    EventArgs& operator=(const EventArgs&) = default;
};

/// Objects travel shared, so that a listener may keep them; texts, flags and enums travel by value.
template <class T>
using Payload = std::conditional_t<std::is_class_v<T> && !std::is_same_v<T, QString>, std::shared_ptr<T>, T>;

/// The app's typed channel. T may be incomplete. For an object a listener takes `const T&`,
/// `const std::shared_ptr<T>&` or nothing.
template <class T>
class CmdAttribute : public Event<Payload<T>> {
public:
    template <class Owner, class... Methods>
    void AddListeners(Owner* owner, Methods... methods) {
        (this->AddListener(owner, methods), ...);
    }
};

}  // namespace tessel
