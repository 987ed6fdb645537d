#pragma once

#include "ui/paging/ScrollPaging.h"

namespace tessel {

/// Gives a swipe on a vertical list inside a pager to one of the two: to the pager when it starts mostly sideways.
class DragEventBubbleConstraint : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollPaging, scrollPaging);
    SCENE_REF(ScrollView, innerList);

public:
    /// The pointer's screen position, during a sideways swipe only.
    using DragDelegate = Event<QVector2D>;
    DragDelegate onBeginDragHandler;
    DragDelegate onDragHandler;
    DragDelegate onEndDragHandler;

protected:
    void OnFrame() override;
    void OnDeactivated() override { EndPress(); }

private:
    enum class Swipe { None, Undecided, Horizontal, Vertical };

    void Decide();
    void EndPress();

    QVector2D _mouseDownPos;
    Swipe swipe = Swipe::None;
};

}  // namespace tessel
