/*
 * Each press that starts on the inner list is watched until it has moved far enough to show its
 * direction; the view that loses is then frozen until release. Sideways swipes are also reported
 * to listeners as begin, drag and end. A press elsewhere leaves the state at `None` and is
 * ignored.
 */
#include "ui/paging/DragEventBubbleConstraint.h"

#include "platform/scene/Pointer.h"

namespace tessel {

void DragEventBubbleConstraint::OnFrame() {
    if (Pointer::WasPressed() && Pointer::HitsAt(Pointer::Position()).contains(innerList)) {
        swipe = Swipe::Undecided;
        _mouseDownPos = Pointer::Position();
    } else if (!Pointer::IsHeld()) {
        EndPress();
    } else if (swipe == Swipe::Undecided) {
        Decide();
    } else if (swipe == Swipe::Horizontal) {
        onDragHandler.Execute(Pointer::Position());
    }
}

// Qt offers the drag to both views, so freezing one leaves it to the other.
void DragEventBubbleConstraint::Decide() {
    constexpr float dragThreshold = 8;
    const QVector2D moved = Pointer::Position() - _mouseDownPos;
    if (moved.length() < dragThreshold) return;
    // A tie goes to the list: a move of (6, 6) is about 8.5 long, passes the threshold and counts
    // as vertical.
    if (std::abs(moved.x()) > std::abs(moved.y())) {
        swipe = Swipe::Horizontal;
        innerList->SetScrollable(false);
        onBeginDragHandler.Execute(Pointer::Position());
    } else {
        swipe = Swipe::Vertical;
        scrollPaging->SetScrollable(false);
    }
}

void DragEventBubbleConstraint::EndPress() {
    // Runs on every frame without a press and on deactivation; resetting the state first makes the
    // repeats do nothing.
    const Swipe ended = std::exchange(swipe, Swipe::None);
    // Restored to what the pager itself reports, so one that was made non-interactable is not
    // unlocked by a swipe's end.
    if (ended == Swipe::Vertical) scrollPaging->SetScrollable(scrollPaging->Interactable());
    if (ended != Swipe::Horizontal) return;
    innerList->SetScrollable(true);
    onEndDragHandler.Execute(Pointer::Position());
}

}  // namespace tessel
