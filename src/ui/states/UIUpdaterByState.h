#pragma once

#include <QQuickItem>

#include "app/timers/Timer.h"
#include "platform/scene/SceneProperties.h"

namespace tessel {

/// Shows exactly one of its objects: `looks: UIUpdaterByState { states: [spinner, null, list] }`.
/// A slot may be null, and an object may stand in several. A state without a slot hides them all.
/// A state that waits for an answer may be given an unanswered state: still shown after `patience` seconds, the waiting
/// state gives way to it and says so through OnUnanswered, so that no spinner turns for ever.
class UIUpdaterByState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList states READ TemplateStates WRITE SetTemplateStates)
    Q_PROPERTY(int waitingState MEMBER waitingState)
    /// None by default, and then the waiting state waits for ever.
    Q_PROPERTY(int unansweredState MEMBER unansweredState)
    Q_PROPERTY(double patience MEMBER patience)

public:
    /// How long a screen waits for the server's answer before it says that none came. The line's own watch ends a
    /// dead connection a little later, so this is the word for a server that lives but does not answer.
    static constexpr double defaultPatienceSeconds = 10;

    int State() const { return state; }
    /// Does nothing when the number is the current state.
    void SetState(int value) { UpdateObjects(value, false); }
    /// A member of an enumeration is always applied.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void SetState(Enum value) { SetForceState(value); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void SetForceState(Enum value) { UpdateObjects(int(value), true); }
    void Reset() { UpdateObjects(-1, true); }

    const QList<QPointer<QQuickItem>>& States() const { return states; }
    void SetStates(QList<QPointer<QQuickItem>> objects) { states = std::move(objects); }
    /// From the next time the waiting state is entered.
    void SetPatience(int waiting, int unanswered, double seconds = defaultPatienceSeconds);
    bool IsWaiting() const { return patienceTimer.IsRunning(); }

    /// Raised after the unanswered state has been shown.
    Event<> OnUnanswered;

private:
    QVariantList TemplateStates() const;
    void SetTemplateStates(const QVariantList& objects);
    void UpdateObjects(int value, bool isForce);
    void GiveUp();

    QList<QPointer<QQuickItem>> states;
    int state = -1;
    double patience = defaultPatienceSeconds;
    int waitingState = 0;
    int unansweredState = -1;
    Timer patienceTimer;
};

}  // namespace tessel
