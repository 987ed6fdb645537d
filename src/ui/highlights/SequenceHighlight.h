#pragma once

#include "app/vocabulary/Menus.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneProperties.h"

namespace tessel {

/// Controls that one step of a tour lifts onto the same layer and order.
class SortDataOfObjects : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQuickItem, objects);
    SCENE_ENUM(SortingLayers, sortingLayer, SortingLayers::TUTORIAL);
    SCENE_VALUE(int, order, 1);
    SCENE_VALUE(bool, isClickable, false);

public:
    SortDataOfObjects() = default;
    SortDataOfObjects(QList<QQuickItem*> objects, SortingLayers layer, int order, bool isClickable)
        : objects(std::move(objects)), sortingLayer(layer), order(order), isClickable(isClickable) {
        // A set that is built while a tour runs may outlive its controls.
        this->objects.removeAll(nullptr);
        for (QQuickItem* control : this->objects)
            connect(control, &QObject::destroyed, this, [this, control] { this->objects.removeAll(control); });
    }

    const QList<QQuickItem*>& Objects() const { return objects; }
    SortingLayers SortingLayer() const { return sortingLayer; }
    int Order() const { return order; }
    bool IsClickable() const { return isClickable; }
};

/// The controls that stay bright above a tour's dimmer during one step.
class SequenceHighlight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "highlightObjects")
    SCENE_LIST(SortDataOfObjects, highlightObjects);
    /// Texts that are laid out afresh once they are lifted.
    SCENE_LIST(QQuickItem, textLabelObjects);

public:
    using QObject::QObject;

    const QList<SortDataOfObjects*>& HighlightObjects() const { return highlightObjects; }
    SequenceHighlight& AddHighlightObject(std::unique_ptr<SortDataOfObjects> entry);

    bool IsActive() const { return isActive; }
    void SetHighlightObjects();
    void RemoveHighlightObjects();

private:
    bool isActive = false;
    QList<QPointer<QQuickItem>> cleanComponents;
};

/// The highlight sets that a screen keeps ready for the tours that visit it.
class SequenceHighlightStack : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "sequenceHighlights")
    SCENE_LIST(SequenceHighlight, sequenceHighlights);

public:
    const QList<SequenceHighlight*>& SequenceHighlights() const { return sequenceHighlights; }
};

}  // namespace tessel
