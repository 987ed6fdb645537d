/*
 * Turns the window's events into a pointer state that takes in at most one press or release a
 * frame. Observe notes the latest position and queues each change with the place where it
 * happened. BeginFrame takes one entry off that queue and so fixes what the polling functions
 * report until its next call, except LatestPosition, which follows Observe directly. HitsAt uses
 * none of this state and walks the canvas's items for the nodes under a given point.
 */
#include "platform/scene/Pointer.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/scene/SceneNode.h"
#include "platform/scene/Stage.h"
#include "platform/system/PerRun.h"

namespace tessel::Pointer {
namespace {

struct Change {
    bool isDown;
    QVector2D position;
};

struct State {
    // As the window reports it.
    std::deque<Change> changes;
    QVector2D latestPosition;
    bool isDownInWindow = false;
    bool isBackPending = false;

    // As this frame sees it.
    QVector2D position;
    bool isHeld = false;
    bool hasChanged = false;
    bool wasBackPressed = false;
};

PerRun<State> state;

void Track(const QEvent& event) {
    const auto& points = static_cast<const QPointerEvent&>(event).points();
    if (!points.isEmpty()) state->latestPosition = Stage::Current().WindowToScreen(points.first().scenePosition());
}

// Queues real changes only, so the entries alternate between down and up, and each one taken off
// flips isHeld. Track has to run first, since the entry copies the latest position.
void SetDown(bool isDown) {
    if (std::exchange(state->isDownInWindow, isDown) != isDown)
        state->changes.push_back({isDown, state->latestPosition});
}

void CollectHits(QQuickItem* item, QPointF windowPoint, QList<SceneNode*>& hits) {
    if (!item->isVisible() || !item->isEnabled()) return;
    if (item->clip() && !item->contains(item->mapFromScene(windowPoint))) return;

    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps sibling order for equal z: A (z 0), B (z 1) and C (z 0) are visited as
    // B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::views::reverse(children)) CollectHits(child, windowPoint, hits);

    auto* node = qobject_cast<SceneNode*>(item);
    if (node && node->IsTouchable() && node->contains(node->mapFromScene(windowPoint))) hits.append(node);
}

}  // namespace

bool WasPressed() {
    return state->hasChanged && state->isHeld;
}

bool IsHeld() {
    return state->isHeld;
}

bool WasReleased() {
    return state->hasChanged && !state->isHeld;
}

QVector2D Position() {
    return state->position;
}

QVector2D LatestPosition() {
    return state->latestPosition;
}

bool WasBackPressed() {
    return state->wasBackPressed;
}

QList<SceneNode*> HitsAt(QVector2D screenPoint) {
    QList<SceneNode*> hits;
    CollectHits(Stage::Current().Canvas(), Stage::Current().ScreenToWindow(screenPoint), hits);
    return hits;
}

void Observe(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            Track(event);
            SetDown(static_cast<const QMouseEvent&>(event).buttons().testFlag(Qt::LeftButton));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            Track(event);
            // Qt sends TouchEnd when the last finger lifts, so the pointer stays down until then.
            SetDown(event.type() != QEvent::TouchEnd);
            break;
        case QEvent::TouchCancel: SetDown(false); break;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
            if (isBack && !key.isAutoRepeat()) state->isBackPending = true;
            break;
        }
        default: break;
    }
}

void BeginFrame() {
    State& now = *state;
    now.wasBackPressed = std::exchange(now.isBackPending, false);
    now.hasChanged = !now.changes.empty();
    // A tap between two frames leaves a down and an up: this frame takes the down with its place,
    // the next one the up.
    now.position = now.hasChanged ? now.changes.front().position : now.latestPosition;
    if (!now.hasChanged) return;
    now.isHeld = now.changes.front().isDown;
    now.changes.pop_front();
}

}  // namespace tessel::Pointer
