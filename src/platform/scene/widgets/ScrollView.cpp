/*
 * Wraps a Flickable that is reached through property and signal names, and offers its scrolling as
 * offsets or as shares of the scrollable range. The Flickable holds the offset, so nothing here
 * has to be kept in step with it. Its moves and size changes come back through OnViewportChanged,
 * which a subclass overrides to lay out its content. Apart from setup and the event filter, the
 * methods use flickable unchecked and need it to be set.
 */
#include "platform/scene/widgets/ScrollView.h"

#include <QWheelEvent>

namespace tessel {

namespace {

constexpr int horizontalFlick = 1;  // Flickable.HorizontalFlick

}  // namespace

ScrollView::ScrollView(QQuickItem* parent) : SceneNode(parent) {
    SetTouchable(true);
}

// Flickable's class is private to Qt, so this file reaches it by name, and no other has to.
void ScrollView::componentComplete() {
    SceneNode::componentComplete();
    if (!flickable) return;
    connect(flickable, SIGNAL(contentXChanged()), this, SLOT(OnContentMoved()));
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(OnContentMoved()));
    connect(flickable, SIGNAL(draggingChanged()), this, SLOT(OnDraggingChanged()));
    // A resize reaches OnViewportChanged directly, without running OnScrolled.
    connect(flickable, &QQuickItem::widthChanged, this, &ScrollView::OnViewportChanged);
    connect(flickable, &QQuickItem::heightChanged, this, &ScrollView::OnViewportChanged);
    flickable->installEventFilter(this);
}

// Most mice have only the upright wheel, which a row that scrolls sideways would otherwise ignore.
bool ScrollView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != flickable || event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // The event sent below passes through this filter too; its delta is sideways, so it fails this
    // test and goes on to the Flickable.
    const bool isUpright = wheel->angleDelta().x() == 0 && wheel->pixelDelta().x() == 0 &&
                           (wheel->angleDelta().y() != 0 || wheel->pixelDelta().y() != 0);
    if (!isUpright || flickable->property("flickableDirection").toInt() != horizontalFlick) return false;
    const auto transposed = [](QPoint delta) { return QPoint(delta.y(), 0); };
    QWheelEvent sideways(wheel->position(), wheel->globalPosition(), transposed(wheel->pixelDelta()),
                         transposed(wheel->angleDelta()), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                         wheel->inverted(), wheel->source(), wheel->pointingDevice());
    QCoreApplication::sendEvent(flickable, &sideways);
    // The original is swallowed but takes over the answer, so a turn that the Flickable did not
    // accept stays unaccepted.
    event->setAccepted(sideways.isAccepted());
    return true;
}

QSizeF ScrollView::Range() const {
    // Content of 1000 by 200 in a viewport of 300 by 300 gives 700 by 0: an axis that fits has no
    // range.
    return (ContentSize() - ViewportSize()).expandedTo({0, 0});
}

float ScrollView::HorizontalPosition() const {
    return Range().width() > 0 ? float(Offset().x() / Range().width()) : 0;
}

void ScrollView::SetHorizontalPosition(float position) {
    flickable->setProperty("contentX", position * Range().width());
}

float ScrollView::VerticalPosition() const {
    // Counts from the bottom, so 1 is the top: offset 175 in a range of 700 gives 0.75. Content
    // that fits gives 0.
    return Range().height() > 0 ? float(1 - Offset().y() / Range().height()) : 0;
}

void ScrollView::SetVerticalPosition(float position) {
    flickable->setProperty("contentY", (1 - position) * Range().height());
}

QPointF ScrollView::Offset() const {
    return {flickable->property("contentX").toDouble(), flickable->property("contentY").toDouble()};
}

void ScrollView::SetOffset(QPointF offset) {
    const QPointF clamped(std::clamp(offset.x(), 0.0, Range().width()), std::clamp(offset.y(), 0.0, Range().height()));
    // Each axis is written by itself and only if it differs; a move on both runs OnContentMoved
    // twice, first with the old y.
    if (clamped.x() != Offset().x()) flickable->setProperty("contentX", clamped.x());
    if (clamped.y() != Offset().y()) flickable->setProperty("contentY", clamped.y());
}

QSizeF ScrollView::ContentSize() const {
    // Read from the item because contentWidth and contentHeight may hold -1, which is no usable
    // length.
    return Content()->size();
}

void ScrollView::SetContentSize(QSizeF size) {
    flickable->setProperty("contentWidth", size.width());
    flickable->setProperty("contentHeight", size.height());
}

QQuickItem* ScrollView::Content() const {
    return flickable->property("contentItem").value<QQuickItem*>();
}

bool ScrollView::IsDragging() const {
    return flickable->property("dragging").toBool();
}

void ScrollView::SetScrollable(bool isScrollable) {
    flickable->setProperty("interactive", isScrollable);
}

void ScrollView::StopMovement() {
    QMetaObject::invokeMethod(flickable, "cancelFlick");
}

void ScrollView::OnContentMoved() {
    // Runs before OnScrolled, so its listeners find the content laid out for the new offset,
    // unless a list is still arranging and defers that.
    OnViewportChanged();
    OnScrolled.Execute();
}

void ScrollView::OnDraggingChanged() {
    (IsDragging() ? OnBeginDrag : OnEndDrag).Execute();
}

}  // namespace tessel
