#pragma once

#include <QQuickItem>

#include "platform/scene/SceneProperties.h"
#include "platform/system/Error.h"

namespace tessel {

/// The objects that belong to one member of an enumeration, which is given by name.
class ItemsBy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> items READ TemplateItems)

public:
    SCENE_VALUE(QString, state);

    const QList<QPointer<QQuickItem>>& Items() const { return items; }
    void Set(bool isActive) const;

private:
    QQmlListProperty<QQuickItem> TemplateItems();

    QList<QPointer<QQuickItem>> items;
};

/// Shows the groups of the current member of an enumeration and hides the rest. Groups may share a member.
///
///     roles: StateBy { ItemsBy { state: "LEADER"; items: [crown, editButton] } }
class StateBy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "states")
    SCENE_LIST(ItemsBy, states);

public:
    const QList<ItemsBy*>& States() const { return states; }

    template <class Enum>
    Enum State() const {
        return Enum(state);
    }
    template <class Enum>
    void SetState(Enum value) {
        UpdateItems(EnumName(value), int(value));
    }

    int IntState() const { return negativeState < 0 ? negativeState : state; }
    /// A negative number hides every group; any other shows the group at that position.
    template <class Enum>
    void SetIntState(int position) {
        if (position >= int(EnumValues<Enum>().size())) throw Error("The state is out of range");
        UpdateItems(position);
    }
    void HideAll() { UpdateItems(-1); }

    template <class Enum>
    void DeactivateAllStatesExcept(Enum except) {
        DeactivateAllStates(EnumName(except));
    }

private:
    void UpdateItems(const QString& name, int value);
    void UpdateItems(int position);
    void DeactivateAllStates(const std::optional<QString>& except = {}) const;

    int state = 0;
    int negativeState = 0;
};

}  // namespace tessel
