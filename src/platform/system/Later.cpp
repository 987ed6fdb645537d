/*
 * Builds repeated and delayed calls from single posted tasks: After polls through EachFrame, which
 * posts itself anew through NextFrame while its step returns true.
 */
#include "platform/system/Later.h"

#include "platform/system/Clock.h"
#include "platform/system/Tasks.h"

namespace tessel::Later {

void NextFrame(Lifeline owner, Callback callback) {
    Tasks::Post(Guarded(std::move(owner), std::move(callback)));
}

void EachFrame(Lifeline owner, std::function<bool()> step) {
    NextFrame(owner, [owner, step = std::move(step)]() mutable {
        // Moving `step` on carries its captured state into the next frame, hence the mutable
        // lambda.
        if (step()) EachFrame(owner, std::move(step));
    });
}

void After(double seconds, Lifeline owner, Callback callback) {
    EachFrame(std::move(owner), [due = Clock::RealSeconds() + seconds, callback = std::move(callback)] {
        if (Clock::RealSeconds() < due) return true;
        callback();
        return false;
    });
}

}  // namespace tessel::Later
