#include "platform/scene/LayerLift.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

PerRun<QList<QPointer<LayerLift>>> clickableLifts;

// Shadows and badges reach a little beyond their control.
constexpr double overhang = 24;

}  // namespace

LayerLift* LayerLift::Lift(QQuickItem* item, const QString& layer, int order, bool isClickable) {
    auto* lift = Instantiate<LayerLift>("Scene/LayerLift", Stage::Current().Layer(layer));
    lift->item = item;
    lift->setZ(order);
    lift->OnLateFrame();
    clickableLifts->removeAll(nullptr);
    if (isClickable) clickableLifts->append(lift);
    return lift;
}

bool LayerLift::IsLiftedAbove(const SceneNode* node, QPointF point) {
    for (const LayerLift* lift : *clickableLifts) {
        if (!lift || !lift->isVisible() || !Scene::IsActiveInScene(lift->item)) continue;
        if (lift->item == node || lift->item->isAncestorOf(node)) continue;
        const QQuickItem* onLayer = node;
        while (onLayer && onLayer->parentItem() != lift->parentItem()) onLayer = onLayer->parentItem();
        if (!onLayer || onLayer->z() > lift->z()) continue;
        if (lift->item->boundingRect().contains(node->mapToItem(lift->item, point))) return true;
    }
    return false;
}

void LayerLift::OnLateFrame() {
    SetDrawnItem(Scene::IsActiveInScene(item) ? item.data() : nullptr);
    if (!drawnItem) return;
    SetDrawnRect(item->boundingRect().adjusted(-overhang, -overhang, overhang, overhang));
    const QRectF place = item->mapRectToItem(parentItem(), drawnRect);
    setPosition(place.topLeft());
    setSize(place.size());
}

}  // namespace tessel
