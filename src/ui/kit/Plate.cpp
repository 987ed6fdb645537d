#include "ui/kit/Plate.h"

#include <QCache>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

#include "platform/system/Heap.h"

namespace tessel {
namespace {

constexpr int cachedBytes = 12 << 20;
/// The stretched middle of a sliced plate; the picture samples only its inner columns.
constexpr int middlePixels = 4;
/// The lamp hangs above, so the shadow falls by this share of its size.
constexpr double shadowDrop = 0.4;

QLinearGradient Downward(double height, QColor top, QColor bottom) {
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

}  // namespace

Plate::Plate(QQuickItem* parent) : Picture(parent) {}

QImage Plate::Render(QRectF& area) const {
    area += QMarginsF(1, 1 - shadowDrop, 1, 1 + shadowDrop) * shadowSize;
    // A sliced plate is drawn as a short one, whose middle column the picture stretches to the whole width.
    const int cap = SideCapPixels();
    const double density = Density();
    const QSize pixels =
        cap > 0 ? QSize(2 * cap + middlePixels, PixelsFor(area.size()).height()) : PixelsFor(area.size());
    const double shownWidth = cap > 0 ? pixels.width() / density - 2 * shadowSize : width();

    // Rows and buttons come in many equal copies, which share one image.
    static Heap::Cache<QByteArray, QImage> images("plates", cachedBytes);
    const QByteArray key = LookKey(pixels, shownWidth);
    if (const QImage* cached = images.object(key)) return *cached;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(cap > 0 ? density : pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    PaintShadow(painter, shownWidth);
    PaintBody(painter, shownWidth);
    painter.end();
    image = Sprite::AsOpaqueWherePossible(std::move(image));
    images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

int Plate::SideCapPixels() const {
    if (fillAmount < 1 || !tileSize.isEmpty() || !window()) return 0;
    // The curve, the shadow and a pixel of smoothing lie within this reach of a side; between them all columns match.
    const double corner = std::min({radius, width() / 2, height() / 2});
    const int cap = int(std::ceil((shadowSize + corner + 1) * Density())) + 1;
    const bool isWorthIt = width() * Density() > 2 * (2 * cap + middlePixels);
    return isWorthIt ? cap : 0;
}

QByteArray Plate::LookKey(QSize pixels, double shownWidth) const {
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << pixels << shownWidth << height() << color << bottomColor << radius << edgeColor << edgeWidth << sheen
           << shadowSize;
    return key;
}

QPainterPath Plate::Outline(double inset, double shownWidth) const {
    const double corner = std::max(std::min({radius, shownWidth / 2, height() / 2}) - inset, 0.0);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, shownWidth, height()).adjusted(inset, inset, -inset, -inset), corner, corner);
    return outline;
}

void Plate::PaintShadow(QPainter& painter, double shownWidth) const {
    if (shadowSize <= 0) return;
    // Faint rings of growing reach add up to a blur, without filling the middle again and again.
    constexpr int rings = 7;
    const QPainterPath hole = Outline(1, shownWidth);
    for (int ring = 1; ring <= rings; ++ring) {
        const double reach = shadowSize * ring / rings;
        QPainterPath band = Outline(-reach, shownWidth).translated(0, reach * shadowDrop);
        band.addPath(hole);
        painter.fillPath(band, QColor(0, 0, 0, 26 - 3 * ring));
    }
}

void Plate::PaintBody(QPainter& painter, double shownWidth) const {
    const bool hidesFill = edgeWidth > 0 && edgeColor.alpha() == 255;
    painter.fillPath(Outline(hidesFill ? edgeWidth / 2 : 0, shownWidth),
                     Downward(height(), color, bottomColor.isValid() ? bottomColor : color));
    if (sheen) {
        constexpr double lineWidth = 1.5;
        const QBrush light =
            Downward(std::min(radius + 6, height() / 2), QColor(255, 255, 255, 90), QColor(255, 255, 255, 0));
        painter.strokePath(Outline(edgeWidth + lineWidth / 2, shownWidth), QPen(light, lineWidth));
    }
    if (edgeWidth > 0) painter.strokePath(Outline(edgeWidth / 2, shownWidth), QPen(edgeColor, edgeWidth));
}

}  // namespace tessel
