#pragma once

#include <QQuickItem>

#include "platform/scene/SceneProperties.h"

namespace tessel {

/// Shows exactly one of its objects: `looks: UIUpdaterByState { states: [spinner, null, list] }`.
/// A slot may be null, and an object may stand in several. A state without a slot hides them all.
class UIUpdaterByState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList states READ TemplateStates WRITE SetTemplateStates)

public:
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

private:
    QVariantList TemplateStates() const;
    void SetTemplateStates(const QVariantList& objects);
    void UpdateObjects(int value, bool isForce);

    QList<QPointer<QQuickItem>> states;
    int state = -1;
};

}  // namespace tessel
