/*
 * Paints a filled picture with one hole cut out, and redraws it only when a late frame finds that
 * the hole's size or its transform to the mask has changed.
 */
#include "platform/scene/widgets/HoleMask.h"

#include <QPainter>

namespace tessel {

void HoleMask::OnLateFrame() {
    const QTransform transform = hole->itemTransform(this, nullptr);
    // A hidden hole counts as empty, so the mask closes over it.
    const QSizeF size = hole->isVisible() ? hole->size() : QSizeF();
    if (transform == holeToMask && size == holeSize) return;
    holeToMask = transform;
    holeSize = size;
    Redraw();
}

QImage HoleMask::Render(QRectF& area) const {
    QImage image(PixelsFor(area.size()), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    if (holeSize.isEmpty()) return image;

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The shape's opacity erases the fill; its colour does not matter.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Hole to mask first, then mask to pixels: at 200 pixels for a width of 100, mask x 30 lands
    // on 60.
    painter.setTransform(holeToMask *
                         QTransform::fromScale(image.width() / area.width(), image.height() / area.height()));
    const QRectF shape({0, 0}, holeSize);
    if (ShownSprite()) {
        painter.drawImage(shape, ShownSprite().Render(PixelsFor(holeSize)));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
    }
    return image;
}

}  // namespace tessel
