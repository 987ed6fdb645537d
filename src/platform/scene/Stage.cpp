/*
 * Fits a canvas of flexible size into the window, converts between window, screen and canvas
 * points, and answers whether an item is hidden behind a cover. Window signals drive it: a resize
 * refits the canvas and its layers before OnResized runs, and activation or minimizing is passed
 * on to the lifecycle. One stage at a time is reachable through Current, from its constructor
 * until the end of its destructor.
 */
#include "platform/scene/Stage.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Error.h"

namespace tessel {
namespace {

// Cleared last in the destructor, so that code run by the teardown can still reach the stage.
Stage* current = nullptr;

}  // namespace

Stage::Stage(QQuickWindow& window)
    : window(window),
      engine(std::make_unique<QQmlEngine>()),
      canvas(std::make_unique<QQuickItem>()),
      capture([&window] { return window.grabWindow(); }) {
    current = this;
    engine->addImportPath("qrc:/qml");
    canvas->setParentItem(window.contentItem());
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    // Creation order is drawing order, so "Overlay" ends up on top; Layer finds them by these
    // names.
    for (const char* name : {"Default", "Tutorial", "Overlay"}) (new QQuickItem(canvas.get()))->setObjectName(name);
    FitCanvas();

    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitCanvas);
    connect(&window, &QWindow::activeChanged, this, [this] { AnnounceFocus(this->window.isActive()); });
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { AnnouncePause(state == Qt::WindowMinimized); });
}

Stage::~Stage() {
    // Order matters: the quit hooks run while the scene is whole, tweens end before their items
    // go, and the items go before the engine that made them.
    Lifecycle::AnnounceQuit();
    Tweens::KillEverything();
    // Half-deleted templates would otherwise report every binding that loses its object.
    engine->setOutputWarningsToStandardError(false);
    canvas.reset();
    engine.reset();
    current = nullptr;
}

Stage& Stage::Current() {
    return *Require(current, "The stage");
}

bool Stage::Exists() {
    return current;
}

QQuickItem* Stage::Layer(const QString& name) const {
    return Require(canvas->findChild<QQuickItem*>(name, Qt::FindDirectChildrenOnly), "A drawing layer");
}

void Stage::FitCanvas() {
    // At least one pixel each way, so that neither the ratio nor the scale divides by zero.
    const QSizeF screen = window.size().expandedTo({1, 1});
    const bool isWide = screen.width() / screen.height() >= wideRatio;
    // A 1920x1080 window has ratio 1.78, so the scale is 1080 / 640 = 1.6875 and the canvas about
    // 1138x640. A 960x1280 window has ratio 0.75, so the scale is 1 and the canvas 960x1280.
    const double scale = isWide ? screen.height() / referenceSize.height() : screen.width() / referenceSize.width();
    canvas->setScale(scale);
    canvas->setSize(screen / scale);
    for (QQuickItem* layer : canvas->childItems()) layer->setSize(canvas->size());
    OnResized.Execute();
}

QVector2D Stage::CanvasSize() const {
    return {float(canvas->width()), float(canvas->height())};
}

QVector2D Stage::ScreenSize() const {
    return {float(window.width()), float(window.height())};
}

float Stage::CanvasScale() const {
    return float(canvas->scale());
}

QRectF Stage::SafeArea() const {
    // Screen points have y up, so the rectangle's smaller y is the lower edge and takes the bottom
    // margin.
    return QRectF({0, 0}, window.size()).adjusted(notch.left(), notch.bottom(), -notch.right(), -notch.top());
}

QVector2D Stage::WindowToScreen(QPointF point) const {
    return {float(point.x()), float(window.height() - point.y())};
}

QPointF Stage::ScreenToWindow(QVector2D point) const {
    return {point.x(), window.height() - double(point.y())};
}

QVector2D Stage::WindowToCanvas(QPointF point) const {
    // With a 1920x1080 window, its upper right corner (1920, 0) becomes screen point (1920, 1080),
    // then (960, 540) from the middle, then about (569, 320) on the canvas.
    return (WindowToScreen(point) - ScreenSize() / 2) / CanvasScale();
}

QPointF Stage::CanvasToWindow(QVector2D point) const {
    return ScreenToWindow(point * CanvasScale() + ScreenSize() / 2);
}

void Stage::SetCover(QQuickItem* item, double cornerRadius) {
    SetCovers(item ? QList<Covering>{{item, cornerRadius}} : QList<Covering>());
}

void Stage::SetCovers(const QList<Covering>& now) {
    if (covers == now) return;
    covers = now;
    OnCoverChanged.Execute();
}

bool Stage::IsCovered(const QQuickItem& item, const QRectF& area) const {
    // Each cover is judged alone: an area hidden only by two covers together counts as visible.
    return std::ranges::any_of(covers, [&](const Covering& cover) { return IsCoveredBy(cover, item, area); });
}

bool Stage::IsCoveredBy(const Covering& covering, const QQuickItem& item, const QRectF& area) const {
    const QQuickItem* cover = covering.item;
    if (!cover || !cover->isVisible()) return false;
    // The cover's own items lie on it, also while they have no size yet, as a sign that a clip grows from nothing.
    if (&item == cover || cover->isAncestorOf(&item)) return false;
    // What lies beyond the window's edges is never drawn.
    const QRectF itemArea = area & QRectF(QPointF(), window.size());
    if (itemArea.isEmpty()) return true;
    // Clear of the corners: within the cover's rectangle narrowed by the radius on two opposite sides.
    const QRectF coverArea = cover->mapRectToScene(cover->boundingRect());
    // The width of a mapped unit square is the cover's scale in the window, which turns the radius
    // into window points.
    const double corner = covering.cornerRadius * cover->mapRectToScene({0, 0, 1, 1}).width();
    // For a 200x100 cover with corner 10, an area must fit x 10 to 190 at full height, or y 10 to
    // 90 at full width. An area touching a corner fits neither.
    if (!coverArea.adjusted(corner, 0, -corner, 0).contains(itemArea) &&
        !coverArea.adjusted(0, corner, 0, -corner).contains(itemArea))
        return false;
    // Below the lowest item that holds both, the branch drawn later lies on top: the higher z, then the later child.
    QList<const QQuickItem*> coverLine;
    // Root first, so the entry after a shared ancestor is the branch that leads to the cover.
    for (const QQuickItem* step = cover; step; step = step->parentItem()) coverLine.prepend(step);
    const QQuickItem* branch = &item;
    // Climbs until a parent is also on the cover's line; `branch` is then the child of that parent
    // that holds the item.
    for (const QQuickItem* above = item.parentItem(); above; branch = above, above = above->parentItem()) {
        const qsizetype at = coverLine.indexOf(above);
        if (at < 0) continue;
        if (at + 1 == coverLine.size()) return false;  // inside the cover
        const QQuickItem* coverBranch = coverLine[at + 1];
        if (branch->z() != coverBranch->z()) return branch->z() < coverBranch->z();
        const QList<QQuickItem*> children = above->childItems();
        // An item that holds the cover meets itself here as both branches, so the comparison is
        // false and it counts as visible.
        return children.indexOf(branch) < children.indexOf(coverBranch);
    }
    // Reached by the root item or by one that shares no ancestor with the cover.
    return false;
}

void Stage::AnnounceFocus(bool hasFocus) {
    Lifecycle::AnnounceFocus(hasFocus);
}

void Stage::AnnouncePause(bool paused) {
    // Other window state changes, such as maximizing, repeat the same value and announce nothing.
    if (std::exchange(isPaused, paused) != paused) Lifecycle::AnnouncePause(paused);
}

bool Stage::eventFilter(QObject* watched, QEvent* event) {
    Pointer::Observe(*event);
    // The pointer only listens; the window still handles every event.
    return false;
}

}  // namespace tessel
