/*
 * Carries sizes between items: UIContentSizeFitter and FitRect take theirs from another item,
 * while UITextImageFitter and DynamicGridLayoutGroup push one out, and do so again when their own
 * size changes.
 */
#include "ui/layout/SizeFitters.h"

#include "platform/system/Error.h"

namespace tessel {

void UIContentSizeFitter::UpdateSize() {
    // isNull is true only when width and height are both zero, so a source with one zero side is
    // still used.
    if (!parentOfContent || parentOfContent->size().isNull()) return;
    setSize({parentOfContent->width() * multiplier.x() + offset.x(),
             parentOfContent->height() * multiplier.y() + offset.y()});
}

void UITextImageFitter::OnCreated() {
    connect(this, &QQuickItem::widthChanged, this, &UITextImageFitter::UpdateImageSize);
    connect(this, &QQuickItem::heightChanged, this, &UITextImageFitter::UpdateImageSize);
    UpdateImageSize();
}

void UITextImageFitter::UpdateImageSize() {
    // expandedTo takes the larger value for each side: 30x50 against a minSize of 40x40 gives
    // 40x50.
    if (imageComp) imageComp->setSize((boundingRect().united(childrenRect()).size() + offset).expandedTo(minSize));
}

void FitRect::OnActivated() {
    if (fitTime != FitTime::OnActivated) return;
    if (fitWidth) SetWidth();
    if (fitHeigt) SetHeight();
}

QSizeF FitRect::FitSize() const {
    if (!fit) throw Error("Fit RectTransform can not be null");
    return fit->size();
}

void DynamicGridLayoutGroup::UpdateCellSize() {
    if (!layoutGroup) return;
    if (fitWidth) layoutGroup->setProperty("cellWidth", width() + padding.x());
    if (fitHeight) layoutGroup->setProperty("cellHeight", height() + padding.y());
}

void DynamicGridLayoutGroup::geometryChange(const QRectF& now, const QRectF& before) {
    SceneNode::geometryChange(now, before);
    // A move without a resize leaves the cells alone.
    if (now.size() != before.size()) UpdateCellSize();
}

}  // namespace tessel
