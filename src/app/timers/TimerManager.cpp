#include "app/timers/TimerManager.h"

#include "platform/system/Later.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"

namespace tessel {

TimerManager& TimerManager::Instance() {
    static PerRun<TimerManager> instance;
    return *instance;
}

void TimerManager::Add(const Lifeline& run, Callback step) {
    Later::EachFrame(this, [run, step = std::move(step)] {
        // One failing tick must not leave a timer that counts as running and never ends.
        if (run.IsAlive()) Log::Guard(step);
        return run.IsAlive();
    });
}

}  // namespace tessel
