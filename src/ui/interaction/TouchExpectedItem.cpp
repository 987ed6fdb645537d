/*
 * Checks each press against everything under the pointer and raises the event when no expected
 * object is among the hits; an empty list raises nothing.
 */
#include "ui/interaction/TouchExpectedItem.h"

#include "platform/scene/Pointer.h"

namespace tessel {

void TouchExpectedItem::OnFrame() {
    if (Pointer::WasPressed()) DetectTouch();
}

void TouchExpectedItem::DetectTouch() {
    if (touchExpectedObjects.isEmpty()) return;
    const auto isExpected = [this](SceneNode* hit) { return touchExpectedObjects.contains(hit); };
    if (std::ranges::none_of(Pointer::HitsAt(Pointer::Position()), isExpected)) unexpectedTouchEvent.Execute();
}

}  // namespace tessel
