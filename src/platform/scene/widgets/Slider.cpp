/*
 * Turns presses and drags into a value in a range. Every change passes through Set, which clamps,
 * rounds and then tells listeners.
 */
#include "platform/scene/widgets/Slider.h"

namespace tessel {

Slider::Slider(QQuickItem* parent) : SceneNode(parent) {
    SetTouchable(true);
    setKeepMouseGrab(true);
}

void Slider::componentComplete() {
    SceneNode::componentComplete();
    // The range is known by now, so a value given earlier is clamped here, silently.
    SetValueWithoutNotify(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
    // Bounds and fraction share this signal, so it goes out even when the value stays.
    Q_EMIT valueChanged();
}

float Slider::Fraction() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::Set(float wanted, bool notify) {
    if (std::isnan(wanted)) return;
    // A template may give the value before the range.
    if (isComponentComplete()) wanted = std::max(std::min(wanted, maxValue), minValue);
    if (wholeNumbers) wanted = std::nearbyint(wanted);
    if (std::exchange(value, wanted) == wanted) return;
    Q_EMIT valueChanged();
    if (notify) OnValueChanged.Execute(wanted);
}

void Slider::mousePressEvent(QMouseEvent* event) {
    event->accept();
    SetPressed(IsUsable());
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    // With width 220 and margin 10, x = 60 gives 50 / 200, a quarter of the range.
    const double length = width() - 2 * endMargin;
    if (pressed && length > 0)
        SetValue(std::lerp(minValue, maxValue, float((event->position().x() - endMargin) / length)));
}

}  // namespace tessel
