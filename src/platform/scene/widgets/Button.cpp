#include "platform/scene/widgets/Button.h"

#include "platform/system/PerRun.h"

namespace tessel {

Button::Button(QQuickItem* parent) : SceneNode(parent) {
    SetTouchable(true);
}

void Button::OnUsableChanged() {
    RefreshCursor();
}

Qt::CursorShape Button::CursorShape() const {
    return IsUsable() ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

Event<Button*>& Button::OnAnyClick() {
    static PerRun<Event<Button*>> event;
    return *event;
}

void Button::Click() {
    if (!IsUsable()) return;
    OnAnyClick().Execute(this);
    OnClicked();
    Q_EMIT clicked();
    OnClick.Execute();
}

void Button::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!IsUsable()) return;
    isHeld = true;
    SetPressed(true);
    OnPointerDown.Execute();
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    SetPressed(isHeld && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    Release(contains(event->position()));
}

void Button::mouseUngrabEvent() {
    Release(false);
}

void Button::Release(bool isOver) {
    if (!std::exchange(isHeld, false)) return;
    SetPressed(false);
    OnPointerUp.Execute(isOver);
    if (isOver && IsActiveInScene()) Click();
}

}  // namespace tessel
