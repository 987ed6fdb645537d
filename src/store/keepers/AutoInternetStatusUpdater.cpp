/*
 * Polls the connection from the frame loop and raises an event only when the result differs from
 * the last one.
 */
#include "store/keepers/AutoInternetStatusUpdater.h"

#include "net/http/HttpCrossManager.h"
#include "platform/system/Clock.h"

namespace tessel::store {

void AutoInternetStatusUpdater::OnFrame() {
    if (Clock::GameSeconds() < checkTime) return;
    HttpCrossManager::CheckInternetAsync(Guarded(this, [this](bool isAvailable) { OnChecked(isAvailable); }));
    // Moves checkTime on at once, so the next frames do not start further checks.
    ScheduleCheck();
}

void AutoInternetStatusUpdater::ScheduleCheck() {
    const float pause = isInternetConnectionAvaiable ? whenInternetAvaiableCheckTime : whenInternetNotAvaiableCheckTime;
    checkTime = Clock::GameSeconds() + pause;
}

void AutoInternetStatusUpdater::OnChecked(bool isAvailable) {
    if (std::exchange(isInternetConnectionAvaiable, isAvailable) == isAvailable) return;
    InternetConnectionStatusChangeEvent.Execute(isAvailable);
    // Replaces the long pause set before the answer came with the short one.
    if (!isAvailable) ScheduleCheck();
}

}  // namespace tessel::store
