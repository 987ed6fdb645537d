#pragma once

#include "platform/system/Callback.h"

namespace tessel {

/// Steps every running Timer once per frame. It needs no scene, so models can hold timers too.
class TimerManager : public Tracked {
public:
    static TimerManager& Instance();

    /// Calls `step` in each frame from the next on, for as long as `run` lives.
    void Add(const Lifeline& run, Callback step);
};

}  // namespace tessel
