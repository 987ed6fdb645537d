#pragma once

#include <functional>

#include "platform/system/Log.h"

/// Calling back without letting the callee break the caller. An Event guards each of its listeners by itself.
namespace tessel::EventUtils {

/// Calls `handler` when it is set, and logs what it throws.
template <class Signature, class... Arguments>
void FireEventInTryCatch(std::function<Signature> handler, Arguments&&... arguments) {
    if (handler) Log::Guard([&] { handler(std::forward<Arguments>(arguments)...); });
}

/// Calls the handlers in order. The first that throws is logged, and the rest are not called.
template <class Handlers, class... Arguments>
void FireEventWithoutReflection(Handlers handlers, const Arguments&... arguments) {
    Log::Guard([&] {
        for (const auto& handler : handlers) handler(arguments...);
    });
}

}  // namespace tessel::EventUtils
