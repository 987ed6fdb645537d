/*
 * Finds the first time limit that the local clock has not passed, and uses its position to pick
 * music or an object.
 */
#include "ui/themes/ElementsByTime.h"

#include "platform/system/Clock.h"

namespace tessel {

int BaseOfElementByTime::GetIndex() const {
    const QTime clock = Clock::LocalNow().time();
    const HourStorage now{clock.hour(), clock.minute()};
    // The limits must be in ascending order. With 6:00 and 18:00, 18:00 still gives 1, while 18:01
    // finds none and falls back to 0.
    const auto found = std::ranges::find_if(times, [now](HourStorage until) { return now <= until; });
    return found != times.end() ? int(found - times.begin()) : 0;
}

void MusicByTime::Add(const MusicElementByTime& entry) {
    times.append(entry.until);
    musicsByTime.append(entry);
}

void UIUpdaterByTime::OnCreated() {
    QList<QPointer<QQuickItem>> objects;
    for (const StateElementByTime* entry : statesByTime) {
        times.append({entry->hour, entry->minute});
        objects.append(entry->state);
    }
    uiUpdater.SetStates(objects);
}

}  // namespace tessel
