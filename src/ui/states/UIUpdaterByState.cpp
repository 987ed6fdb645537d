/*
 * Shows the object in the slot of the current state and hides the others, with a timer that limits
 * how long the waiting state may last. Each applied state stops the timer, and only the waiting
 * state starts it again.
 */
#include "ui/states/UIUpdaterByState.h"

#include "platform/scene/Scene.h"

namespace tessel {

QVariantList UIUpdaterByState::TemplateStates() const {
    QVariantList objects;
    for (QQuickItem* item : states) objects.append(QVariant::fromValue(item));
    return objects;
}

void UIUpdaterByState::SetTemplateStates(const QVariantList& objects) {
    states.clear();
    for (const QVariant& object : objects) states.append(object.value<QQuickItem*>());
}

void UIUpdaterByState::SetPatience(int waiting, int unanswered, double seconds) {
    patience = seconds;
    waitingState = waiting;
    unansweredState = unanswered;
}

void UIUpdaterByState::UpdateObjects(int value, bool isForce) {
    if (!isForce && value == state) return;
    // Yields null for -1 or a number past the end, which then hides everything.
    const QPointer<QQuickItem> chosen = states.value(value);
    for (QQuickItem* item : QList(states)) {
        // Compares objects, not slots, so one that stands in several slots is not hidden by
        // another of them.
        if (item != chosen) Scene::SetActive(item, false);
    }
    Scene::SetActive(chosen, true);
    state = value;
    // Entering the waiting state again, as a retry does, gives the answer its full time again.
    patienceTimer.Stop();
    if (unansweredState >= 0 && value == waitingState) {
        patienceTimer.SetOnTimeOver([this](Timer&) { GiveUp(); });
        patienceTimer.Start(patience * 1000);
    }
}

void UIUpdaterByState::GiveUp() {
    if (state != waitingState) return;
    UpdateObjects(unansweredState, true);
    OnUnanswered.Execute();
}

}  // namespace tessel
