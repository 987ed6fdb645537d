/*
 * Changes and searches the tree of items, plain ones and nodes alike. SetActive and SetParent
 * first make the change through Qt and then hand the subtree to Lifecycle::SyncTree, but only if
 * the item's effective state came out different. Destroy passes the item to Lifecycle, and
 * SetActive ignores items that are doomed there.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Lifecycle.h"

namespace tessel::Scene {
namespace {

void Collect(QQuickItem* item, QList<QQuickItem*>& items) {
    items.append(item);
    for (QQuickItem* child : item->childItems()) Collect(child, items);
}

// Measures a mapped unit along x, so turns in the plane do not count. Factors of 2 and 0.5 on the
// way up give 1.
float WorldScale(const QQuickItem* item) {
    return float(QLineF(item->mapToScene({0, 0}), item->mapToScene({1, 0})).length());
}

void PolishChildrenFirst(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible()) PolishChildrenFirst(child);
    }
    item->ensurePolished();
}

}  // namespace

void SetActive(QQuickItem* item, bool isActive) {
    if (!item || Lifecycle::IsDoomed(item)) return;
    const bool wasVisible = item->isVisible();
    Lifecycle::RememberOwnFlag(item, isActive);
    item->setVisible(isActive);
    if (item->isVisible() != wasVisible) Lifecycle::SyncTree(item);
}

bool IsActiveSelf(const QQuickItem* item) {
    if (!item) return false;
    if (item->isVisible()) return true;
    // Under a visible parent, or none, only the item's own flag can hide it. Under a hidden one Qt
    // cannot tell, so the remembered flag decides.
    const bool isHiddenByParent = item->parentItem() && !item->parentItem()->isVisible();
    return isHiddenByParent && Lifecycle::OwnFlag(item);
}

bool IsActiveInScene(const QQuickItem* item) {
    return item && item->isVisible() && item->window();
}

void Destroy(QQuickItem* item) {
    if (item) Lifecycle::Doom(item);
}

void SetParent(QQuickItem* item, QQuickItem* parent, bool keepWorldPlace) {
    const QQuickItem* oldParent = item->parentItem();
    if (oldParent == parent) return;
    const bool wasActive = IsActiveInScene(item);
    if (keepWorldPlace && oldParent && parent) {
        // Place, angles and old scale must be read before the move. A scale of 2 under the old
        // parent and 0.5 under the new one give a ratio of 4.
        const QVector2D place = CanvasPosition(item);
        const QVector3D angles = WorldRotation(item);
        const float newScale = WorldScale(parent);
        const float scaleRatio = newScale > 0 ? WorldScale(oldParent) / newScale : 1;
        item->setParentItem(parent);
        SetScale(item, Scale(item) * scaleRatio);
        SetWorldRotation(item, angles);
        // Has to follow the move, which puts a pinned item at its old offset from the new parent's
        // anchor point.
        SetCanvasPosition(item, place);
    } else {
        item->setParentItem(parent);
    }
    if (IsActiveInScene(item) != wasActive) Lifecycle::SyncTree(item);
}

void SetSiblingIndex(QQuickItem* item, int index) {
    if (!item->parentItem()) return;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    const int wanted = std::clamp(index, 0, int(siblings.size()) - 1);
    const int current = int(siblings.indexOf(item));
    if (wanted < current) item->stackBefore(siblings[wanted]);
    // Moving up shifts the siblings in between down by one, hence after: in A, B, C, D, sending A
    // to 2 puts it after C and gives B, C, A, D.
    if (wanted > current) item->stackAfter(siblings[wanted]);
    // A row or column places its children anew on a new order. Left to the window's polish, the places it gives ask
    // for yet another frame once this one is drawn, which then draws nothing.
    if (wanted != current) item->parentItem()->ensurePolished();
}

int SiblingIndex(const QQuickItem* item) {
    return item->parentItem() ? int(item->parentItem()->childItems().indexOf(item)) : 0;
}

void SetAsLastSibling(QQuickItem* item) {
    SetSiblingIndex(item, std::numeric_limits<int>::max());
}

void ForceLayout(QQuickItem* item) {
    // The first pass settles sizes upward; the second lets children follow the widths that they were given.
    PolishChildrenFirst(item);
    PolishChildrenFirst(item);
}

// Null gives an empty list, which is why FindByName returns null for a null root.
QList<QQuickItem*> Subtree(QQuickItem* item) {
    QList<QQuickItem*> items;
    if (item) Collect(item, items);
    return items;
}

QQuickItem* FindByName(QQuickItem* root, const QString& name) {
    for (QQuickItem* item : Subtree(root)) {
        if (item->objectName() == name) return item;
    }
    return nullptr;
}

}  // namespace tessel::Scene
