/*
 * Puts a scene graph node over the window whose render call only raises a counter, which the item
 * and node share because the scene graph owns the node and may delete it later.
 */
#include "support/PaintProbe.h"

#include <QQuickWindow>
#include <QSGRenderNode>

namespace tessel {
namespace {

struct CountingNode : QSGRenderNode {
    explicit CountingNode(std::shared_ptr<int> paints) : paints(std::move(paints)) {}

    void render(const RenderState*) override { ++*paints; }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }

    std::shared_ptr<int> paints;
    QRectF area;
};

}  // namespace

PaintProbe::PaintProbe(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setSize(window()->size());
    // The item still sits at 0,0 here, so this yields the window's corner in the parent's
    // coordinates.
    setPosition(mapFromScene({0, 0}));
    setZ(1e6);
}

QSGNode* PaintProbe::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = old ? static_cast<CountingNode*>(old) : new CountingNode(paints);
    node->area = boundingRect();
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace tessel
