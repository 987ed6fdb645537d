#pragma once

#include <vector>

#include "platform/system/Callback.h"

namespace tessel {

/// Steps every running Timer once per frame. It needs no scene, so models can hold timers too.
class TimerManager : public Tracked {
public:
    static TimerManager& Instance();

    /// Calls `step` in each frame from the next on, for as long as `run` lives.
    void Add(const Lifeline& run, Callback step);

private:
    struct Running {
        Lifeline run;
        Callback step;
    };

    /// One pass over the running timers, in the order they started; returns whether any still runs.
    bool StepAll();

    std::vector<Running> running;
    /// Those added since the pass began, which start with the next frame.
    std::vector<Running> starting;
    bool isPumping = false;
};

}  // namespace tessel
