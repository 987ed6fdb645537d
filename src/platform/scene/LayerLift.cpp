/*
 * Keeps a second picture of an item on another layer in step with the original. Watch connects the
 * notify signals of the item's tree to slots that only set `isStale`; OnLateFrame then places the
 * lift and asks for one new copy if the flag is set. So many changes in a frame cost a single
 * copy, and mere movement costs none. Clickable lifts are also kept in a list, which IsLiftedAbove
 * searches to tell whether a node is covered at a point.
 */
#include "platform/scene/LayerLift.h"

#include <QMetaProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

// Weak pointers: a destroyed lift turns null here, is skipped by the search and is swept out by
// the next call of Lift.
PerRun<QList<QPointer<LayerLift>>> clickableLifts;

// Shadows and badges reach a little beyond their control.
constexpr double overhang = 24;

// Where the item sits changes only where the copy is drawn, not what it shows.
bool IsPlacement(const QMetaProperty& property) {
    static const QSet<QByteArray> placements{"x", "y", "z", "scale", "rotation", "transformOrigin", "anchoredPosition"};
    return placements.contains(property.name());
}

// The part of the item that its clipping parents, such as a scrolling list, let the screen show.
QRectF VisiblePart(const QQuickItem* item, QRectF rect) {
    // Each clipping ancestor narrows the rectangle further, so nested lists combine: a row 100
    // high with 30 scrolled out at the top keeps the lower 70.
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip()) rect &= item->mapRectFromItem(parent, parent->boundingRect());
    }
    return rect;
}

}  // namespace

LiftedPicture::LiftedPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

QSGNode* LiftedPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    QSGTextureProvider* provider = source ? source->textureProvider() : nullptr;
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture || texture->textureSize().isEmpty()) {
        delete node;
        // The source makes its texture when it is first synchronised, which may come after this.
        if (source) update();
        return nullptr;
    }
    auto* picture = static_cast<QSGImageNode*>(node);
    if (!picture) {
        picture = window()->createImageNode();
        // The texture belongs to the source's provider; the node must not delete it.
        picture->setOwnsTexture(false);
    }
    picture->setTexture(texture);
    picture->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    picture->setRect(boundingRect());
    picture->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    // The texture object may be the same one with new contents, which the node cannot notice by
    // itself.
    picture->markDirty(QSGNode::DirtyMaterial);
    return picture;
}

void LiftedPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

LayerLift* LayerLift::Lift(QQuickItem* item, const QString& layer, int order, bool isClickable) {
    auto* lift = Instantiate<LayerLift>("Scene/LayerLift", Stage::Current().Layer(layer));
    lift->item = item;
    lift->setZ(order);
    // Run at once, so that the lift has its place and size before the next late frame. It needs
    // `item` to be set.
    lift->OnLateFrame();
    clickableLifts->removeAll(nullptr);
    if (isClickable) clickableLifts->append(lift);
    return lift;
}

bool LayerLift::IsLiftedAbove(const SceneNode* node, QPointF point) {
    for (const LayerLift* lift : *clickableLifts) {
        if (!lift || !lift->isVisible() || !Scene::IsActiveInScene(lift->item)) continue;
        // The lifted item and whatever lies inside it are what the lift shows, so it does not
        // cover them.
        if (lift->item == node || lift->item->isAncestorOf(node)) continue;
        // Only siblings can be compared by z, so this climbs to the ancestor that lies directly on
        // the lift's layer. A node outside that layer ends at null and counts as not covered; at
        // equal z the lift counts as above.
        const QQuickItem* onLayer = node;
        while (onLayer && onLayer->parentItem() != lift->parentItem()) onLayer = onLayer->parentItem();
        if (!onLayer || onLayer->z() > lift->z()) continue;
        if (lift->shownRect.contains(node->mapToItem(lift->item, point))) return true;
    }
    return false;
}

void LayerLift::OnLateFrame() {
    QQuickItem* const shown = Scene::IsActiveInScene(item) ? item.data() : nullptr;
    // When the item becomes active, or stops being so, the old connections go before new ones are
    // made, and the copy has to be taken afresh.
    if (shown != drawnItem) {
        StopWatching();
        if (shown) Watch(shown);
        isStale = true;
    }
    SetDrawnItem(shown);
    if (!drawnItem) return;
    // What a list has scrolled out of sight stays out of sight, and out of reach, above the dimmer too.
    shownRect = VisiblePart(item, item->boundingRect());
    const QRectF whole = item->boundingRect().adjusted(-overhang, -overhang, overhang, overhang);
    // For an item of 100 by 40 this is 148 by 88, starting at -24, -24. Only a change of size gets
    // here, since moving leaves the item's own rectangle alone.
    if (whole != drawnRect) isStale = true;
    SetDrawnRect(whole);
    const QRectF place = item->mapRectToItem(parentItem(), drawnRect);
    setPosition(place.topLeft());
    setSize(place.size());
    SetShownPart(mapRectFromItem(item, VisiblePart(item, drawnRect)));
    if (window()) SetPixelScale(Stage::Current().CanvasScale() * window()->effectiveDevicePixelRatio());
    // Asked in the frame that changed the item, so the new copy is drawn in that same frame.
    if (std::exchange(isStale, false)) {
        QMetaObject::invokeMethod(copy, "scheduleUpdate");
        picture->Refresh();
    }
}

void LayerLift::Watch(QQuickItem* root) {
    // Notify signals are known only by index at run time, so the slots are looked up by index too.
    const int stale = metaObject()->indexOfSlot("MarkStale()");
    const int rewatch = metaObject()->indexOfSlot("Rewatch()");
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* const watchedItem = pending.takeLast();
        watched.append(watchedItem);
        const QMetaObject* const type = watchedItem->metaObject();
        for (int index = 0; index < type->propertyCount(); ++index) {
            const QMetaProperty property = type->property(index);
            // Only the root's own placement is left out: a child that moves within the item does
            // change the picture. Properties may share a notify signal, and the unique connection
            // then joins it just once.
            if (property.hasNotifySignal() && !(watchedItem == root && IsPlacement(property)))
                QMetaObject::connect(watchedItem, property.notifySignalIndex(), this, stale, Qt::UniqueConnection);
        }
        QMetaObject::connect(watchedItem, type->indexOfSignal("childrenChanged()"), this, rewatch,
                             Qt::UniqueConnection);
        pending.append(watchedItem->childItems());
    }
}

// Starts again from the root, so that children that left are no longer listened to and new ones
// are, with all that is inside them.
void LayerLift::Rewatch() {
    StopWatching();
    if (drawnItem) Watch(drawnItem);
    isStale = true;
}

void LayerLift::StopWatching() {
    // A watched item may have been destroyed since, in which case Qt has already dropped its
    // connections.
    for (const QPointer<QQuickItem>& watchedItem : std::as_const(watched)) {
        if (watchedItem) QObject::disconnect(watchedItem, nullptr, this, nullptr);
    }
    watched.clear();
}

}  // namespace tessel
