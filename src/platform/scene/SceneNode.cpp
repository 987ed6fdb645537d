/*
 * Turns Qt's item callbacks into node behaviour: visibility and scene changes are handed to the
 * lifecycle for a later sync, while a switched component syncs at once. Usability is never stored;
 * it is worked out by walking up the parents, so a change is announced down the whole subtree.
 * Being touchable decides both the cursor and whether pointer events stop here.
 */
#include "platform/scene/SceneNode.h"

#include <QCursor>
#include <QQmlInfo>

#include "platform/scene/LayerLift.h"
#include "platform/scene/Lifecycle.h"

namespace tessel {

void WarnOfTemplate(const QObject* object, const QString& mistake) {
    qmlWarning(object) << mistake;
}

SceneNode::SceneNode(QQuickItem* parent) : QQuickItem(parent) {}

SceneNode::~SceneNode() {
    Lifecycle::Forget(this);
}

void SceneNode::SetComponentEnabled(bool isEnabled) {
    isComponentEnabled = isEnabled;
    // A value set before creation is only stored, since there is no lifecycle state to bring up to
    // date yet.
    if (isCreated) Lifecycle::Sync(this);
}

RoutineHandle SceneNode::StartCoroutine(Routine routine, const QString& name) {
    // An inactive node drops the routine and returns a default handle.
    return IsActiveInScene() ? routines.Start(std::move(routine), name) : RoutineHandle();
}

void SceneNode::SetTouchable(bool touchable) {
    isTouchable = touchable;
    setAcceptedMouseButtons(touchable ? Qt::LeftButton : Qt::NoButton);
    RefreshCursor();
}

void SceneNode::RefreshCursor() {
    if (isTouchable) {
        setCursor(CursorShape());
    } else {
        unsetCursor();
    }
}

void SceneNode::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable, interactable) != interactable) AnnounceUsable();
}

void SceneNode::AnnounceUsable() {
    // A child's answer depends on its ancestors, so the signal goes to every node below as well.
    // It can also reach nodes whose answer stays the same, because another ancestor still blocks
    // them; OnUsableChanged must read IsUsable.
    for (QQuickItem* item : Scene::Subtree(this)) {
        if (auto* node = qobject_cast<SceneNode*>(item)) {
            Q_EMIT node->usableChanged();
            node->OnUsableChanged();
        }
    }
}

bool SceneNode::IsUsable() const {
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        // Plain items in between have no flag and are passed over.
        const auto* node = qobject_cast<const SceneNode*>(item);
        if (node && !node->isInteractable) return false;
    }
    return true;
}

bool SceneNode::contains(const QPointF& point) const {
    return QQuickItem::contains(point) && !LayerLift::IsLiftedAbove(this, point);
}

void SceneNode::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Templates show, hide and create nodes too; their hooks follow at the start of the next frame.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) Lifecycle::SyncSoon(this);
    // A new parent may bring other blocking ancestors. A detached node, whose new parent is null,
    // announces nothing.
    if (change == ItemParentHasChanged && isCreated && data.item) AnnounceUsable();
}

void SceneNode::mousePressEvent(QMouseEvent* event) {
    // An event left unaccepted goes on to the item beneath.
    event->setAccepted(isTouchable);
}

void SceneNode::mouseDoubleClickEvent(QMouseEvent* event) {
    event->setAccepted(isTouchable);
}

void SceneNode::wheelEvent(QWheelEvent* event) {
    // A dimmer must not let the wheel scroll what it covers, but a row must let it reach its own list.
    bool isInList = false;
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        isInList = isInList || item->inherits("QQuickFlickable");
    }
    event->setAccepted(isTouchable && !isInList);
}

}  // namespace tessel
