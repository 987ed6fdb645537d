/*
 * Writes the current state's colour into each graphic's `color` property; the range checks come
 * before the first write, so a refused state changes nothing.
 */
#include "ui/states/UIColorGroup.h"

#include "platform/system/Error.h"

namespace tessel {

void UIColorGroup::SetState(int value) {
    if (value == state) return;
    if (value >= colors.size()) throw Error("Not enough sprite is added in Inspector");
    if (value < 0) throw Error("State can not smaller then zero ! value : " + QString::number(value));
    for (QQuickItem* graphic : graphics) graphic->setProperty("color", colors[value].value<QColor>());
    state = value;
}

}  // namespace tessel
