/*
 * Turns mouse events into clicks and names buttons for a screen reader. A press on a usable button
 * starts a hold, moves change only the pressed look, and a release or a lost grab ends the hold in
 * Release, which may go on to Click. Buttons with namedByItsText enter a shared set on completion;
 * they are named at once if a reader is listening, or when one starts to.
 */
#include "platform/scene/widgets/Button.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSet>

#include <algorithm>

#include "platform/scene/LayerLift.h"
#include "platform/scene/widgets/Label.h"
#include "platform/system/PerRun.h"
#include "platform/system/ScreenReader.h"

namespace tessel {
namespace {

/// The buttons named by their texts, to be named when a screen reader starts to listen.
QSet<Button*>& NamedButtons() {
    static QSet<Button*> buttons;
    return buttons;
}

/// The first text beneath, depth first, hidden ones included.
Label* FirstTextBeneath(const QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* label = qobject_cast<Label*>(child)) return label;
        if (Label* label = FirstTextBeneath(child)) return label;
    }
    return nullptr;
}

}  // namespace

Button::Button(QQuickItem* parent) : SceneNode(parent) {
    // The static's initializer runs once, so only the first button built registers the callback.
    static const bool isFollowed = (ScreenReader::WhenItStartsListening(&Button::NameAllForScreenReader), true);
    Q_UNUSED(isFollowed);
    SetTouchable(true);
}

Button::~Button() {
    // The set holds raw pointers, so a button must leave it before it dies.
    NamedButtons().remove(this);
}

void Button::componentComplete() {
    SceneNode::componentComplete();
    if (!namedByItsText) return;
    NamedButtons().insert(this);
    NameForScreenReader();
}

void Button::NameAllForScreenReader() {
    for (Button* button : std::as_const(NamedButtons())) button->NameForScreenReader();
}

void Button::NameForScreenReader() {
    if (!ScreenReader::IsListening()) return;
    Label* words = FirstTextBeneath(this);
    QQmlContext* context = qmlContext(this);
    QQmlProperty role(this, "Accessible.role", context);
    QQmlProperty name(this, "Accessible.name", context);
    if (role.read().toInt() != QAccessible::Button) role.write(int(QAccessible::Button));
    const QString said = words ? words->Text() : QString();
    if (name.read().toString() != said) name.write(said);
    // Without a label the flag stays false, so a later call can still connect; with one, it keeps
    // repeated calls from connecting again.
    if (!words || std::exchange(followsItsWords, true)) return;
    connect(words, &Label::textChanged, this, &Button::NameForScreenReader);
}

bool Button::contains(const QPointF& point) const {
    if (touchWidth <= 0 && touchHeight <= 0) return SceneNode::contains(point);
    // A width of 30 with a touchWidth of 44 gives left = -7, so x counts from -7 up to, but not
    // including, 37. A touch size below the button's own never shrinks it.
    const double reachWidth = std::max(width(), touchWidth), reachHeight = std::max(height(), touchHeight);
    const double left = (width() - reachWidth) / 2, top = (height() - reachHeight) / 2;
    const bool isWithin =
        point.x() >= left && point.x() < left + reachWidth && point.y() >= top && point.y() < top + reachHeight;
    return isWithin && !LayerLift::IsLiftedAbove(this, point);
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
    // Accepted even when unusable, so that the press does not pass on to an item beneath.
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
    // Cleared before any listener runs, so an ungrab during or after the release does not raise
    // OnPointerUp again.
    if (!std::exchange(isHeld, false)) return;
    SetPressed(false);
    OnPointerUp.Execute(isOver);
    // Asked after OnPointerUp, as its listeners may have changed the scene.
    if (isOver && IsActiveInScene()) Click();
}

}  // namespace tessel
