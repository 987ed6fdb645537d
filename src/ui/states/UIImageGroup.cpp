/*
 * Passes a state number from the group to each of its pictures, skipping a repeated one.
 */
#include "ui/states/UIImageGroup.h"

#include "platform/system/Error.h"

namespace tessel {
namespace {

void RefuseNegative(int state) {
    if (state < 0) throw Error("State can not smaller then zero ! value : " + QString::number(state));
}

}  // namespace

void UIImageElement::SetState(int value) {
    RefuseNegative(value);
    // A state past the end of the list yields an empty name instead of failing.
    image->SetOverrideSprite(graphic.value(value));
}

void UIImageGroup::SetState(int value) {
    if (value == state) return;
    RefuseNegative(value);
    for (UIImageElement* element : elements) element->SetState(value);
    state = value;
}

}  // namespace tessel
