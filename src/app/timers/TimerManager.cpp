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
    starting.push_back({run, std::move(step)});
    if (std::exchange(isPumping, true)) return;
    Later::EachFrame(this, [this] { return StepAll(); });
}

// A step may start, stop or destroy any timer, so each is looked at as it comes, and the list is pruned after.
bool TimerManager::StepAll() {
    running.insert(running.end(), std::make_move_iterator(starting.begin()), std::make_move_iterator(starting.end()));
    starting.clear();
    for (size_t i = 0; i < running.size(); ++i) {
        // One failing tick must not leave a timer that counts as running and never ends.
        if (running[i].run.IsAlive()) Log::Guard(running[i].step);
    }
    std::erase_if(running, [](const Running& timer) { return !timer.run.IsAlive(); });
    isPumping = !running.empty() || !starting.empty();
    return isPumping;
}

}  // namespace tessel
