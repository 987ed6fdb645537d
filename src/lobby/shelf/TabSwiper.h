#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneProperties.h"
#include "platform/system/Event.h"

namespace tessel::lobby {

/// Reports sideways swipes over its children, which still get their taps.
class TabSwiper : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// In screen pixels.
    SCENE_VALUE(float, xThreshold, 5);

public:
    TabSwiper() { setFiltersChildMouseEvents(true); }

    Event<> OnRightSwipe;
    Event<> OnLeftSwipe;

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

private:
    void OnEndDrag(double distance);

    double pressX = 0;
};

}  // namespace tessel::lobby
