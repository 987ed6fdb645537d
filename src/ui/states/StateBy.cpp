/*
 * Switches groups of scene objects by name or by position. Both ways hide all groups before
 * showing the chosen ones, so an object listed in a hidden group and in a shown one ends up
 * visible.
 */
#include "ui/states/StateBy.h"

#include "platform/scene/Scene.h"

namespace tessel {

QQmlListProperty<QQuickItem> ItemsBy::TemplateItems() {
    using Property = QQmlListProperty<QQuickItem>;
    using List = QList<QPointer<QQuickItem>>;
    return {this,
            &items,
            [](Property* list, QQuickItem* item) { static_cast<List*>(list->data)->append(item); },
            [](Property* list) { return static_cast<List*>(list->data)->size(); },
            [](Property* list, qsizetype index) { return static_cast<List*>(list->data)->at(index).data(); },
            [](Property* list) { static_cast<List*>(list->data)->clear(); }};
}

void ItemsBy::Set(bool isActive) const {
    for (QQuickItem* item : items) Scene::SetActive(item, isActive);
}

// With no exception given, the empty optional equals no name and every group is hidden.
void StateBy::DeactivateAllStates(const std::optional<QString>& except) const {
    for (const ItemsBy* group : states) {
        if (group->state != except) group->Set(false);
    }
}

void StateBy::UpdateItems(const QString& name, int value) {
    DeactivateAllStates();
    for (const ItemsBy* group : states) {
        if (group->state == name) group->Set(true);
    }
    state = negativeState = value;
}

void StateBy::UpdateItems(int position) {
    if (position >= states.size()) return;
    DeactivateAllStates();
    // A negative position is recorded only here: `state` keeps the last shown number, so State()
    // still returns it while IntState() returns the negative one.
    negativeState = position;
    if (position < 0) return;
    states[position]->Set(true);
    state = position;
}

}  // namespace tessel
