/*
 * Measures the sideways distance between press and release on its children and reports it as a
 * swipe.
 */
#include "lobby/shelf/TabSwiper.h"

#include <QMouseEvent>

namespace tessel::lobby {

bool TabSwiper::childMouseEventFilter(QQuickItem*, QEvent* event) {
    const auto pointerX = [event] { return static_cast<QMouseEvent*>(event)->scenePosition().x(); };
    if (event->type() == QEvent::MouseButtonPress) pressX = pointerX();
    if (event->type() == QEvent::MouseButtonRelease) OnEndDrag(pointerX() - pressX);
    return false;
}

// With a threshold of 5, a press at 100 released at 96 does nothing, and one released at 95 is a
// left swipe.
void TabSwiper::OnEndDrag(double distance) {
    if (distance >= xThreshold) OnRightSwipe.Execute();
    if (distance <= -xThreshold) OnLeftSwipe.Execute();
}

}  // namespace tessel::lobby
