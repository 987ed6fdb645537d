/*
 * Remembers what the platform last told its accessibility observer and runs the registered
 * callbacks each time it reports active.
 */
#include "platform/system/ScreenReader.h"

#include <QAccessible>
#include <QList>

namespace tessel::ScreenReader {
namespace {

struct Observer : QAccessible::ActivationObserver {
    Observer() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        // Set before the callbacks run, so that one asking IsListening gets the new state.
        isListening = active;
        if (!active) return;
        for (const auto& then : std::as_const(listeners)) then();
    }

    bool isListening = QAccessible::isActive();
    QList<std::function<void()>> listeners;
};

Observer& TheObserver() {
    // Never destroyed: the platform may tell it after the program's statics are gone.
    static auto* observer = new Observer;
    return *observer;
}

}  // namespace

bool IsListening() {
    return TheObserver().isListening;
}

// Nothing runs at once, even when a reader is already listening.
void WhenItStartsListening(std::function<void()> then) {
    TheObserver().listeners.append(std::move(then));
}

}  // namespace tessel::ScreenReader
