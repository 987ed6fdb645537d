#pragma once

#include "platform/system/Callback.h"

/// Waiting for plain objects that have no node to run a routine on. All of it lapses with `owner`.
namespace tessel::Later {

void NextFrame(Lifeline owner, Callback callback);

/// Calls `step` once per frame, starting with the next, until it returns false.
void EachFrame(Lifeline owner, std::function<bool()> step);

/// Runs `callback` in the first frame after `seconds` of real time.
void After(double seconds, Lifeline owner, Callback callback);

}  // namespace tessel::Later
