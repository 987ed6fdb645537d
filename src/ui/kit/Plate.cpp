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

QLinearGradient Downward(double from, double to, QColor top, QColor bottom) {
    QLinearGradient gradient(0, from, 0, to);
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
    const QTransform toPixels =
        QTransform::fromScale(cap > 0 ? density : pixels.width() / area.width(), pixels.height() / area.height())
            .translate(-area.left(), -area.top());
    QList<Look> looks = Looks(shownWidth);
    for (Look& look : looks) {
        if (!look.isOnWholePixels) continue;
        const QRectF shown = toPixels.mapRect(look.box);
        look.box = toPixels.inverted().mapRect(QRectF(QPointF(std::round(shown.left()), std::round(shown.top())),
                                                      QPointF(std::round(shown.right()), std::round(shown.bottom()))));
    }
    const QByteArray key = LookKey(pixels, looks);
    if (const QImage* cached = images.object(key)) return *cached;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toPixels);
    for (const Look& look : looks) {
        PaintShadow(painter, look);
        PaintBody(painter, look);
    }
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

QList<Plate::Look> Plate::Looks(double shownWidth) const {
    return {{.box = QRectF(0, 0, shownWidth, height()),
             .radius = radius,
             .color = color,
             .bottomColor = bottomColor.isValid() ? bottomColor : color,
             .edgeColor = edgeColor,
             .edgeWidth = edgeWidth,
             .sheen = sheen,
             .shadowSize = shadowSize}};
}

QByteArray Plate::LookKey(QSize pixels, const QList<Look>& looks) {
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << pixels;
    for (const Look& look : looks) {
        stream << look.box << look.radius << look.color << look.bottomColor << look.edgeColor << look.edgeWidth
               << look.sheen << look.shadowSize;
    }
    return key;
}

QPainterPath Plate::Outline(const Look& look, double inset) {
    const QRectF box = look.box.adjusted(inset, inset, -inset, -inset);
    const double corner = std::max(std::min({look.radius, look.box.width() / 2, look.box.height() / 2}) - inset, 0.0);
    QPainterPath outline;
    outline.addRoundedRect(box, corner, corner);
    return outline;
}

void Plate::PaintShadow(QPainter& painter, const Look& look) {
    if (look.shadowSize <= 0) return;
    // Faint rings of growing reach add up to a blur, without filling the middle again and again.
    constexpr int rings = 7;
    const QPainterPath hole = Outline(look, 1);
    for (int ring = 1; ring <= rings; ++ring) {
        const double reach = look.shadowSize * ring / rings;
        QPainterPath band = Outline(look, -reach).translated(0, reach * shadowDrop);
        band.addPath(hole);
        painter.fillPath(band, QColor(0, 0, 0, 26 - 3 * ring));
    }
}

void Plate::PaintBody(QPainter& painter, const Look& look) {
    const bool hidesFill = look.edgeWidth > 0 && look.edgeColor.alpha() == 255;
    painter.fillPath(Outline(look, hidesFill ? look.edgeWidth / 2 : 0),
                     Downward(look.box.top(), look.box.bottom(), look.color, look.bottomColor));
    if (look.sheen) {
        constexpr double lineWidth = 1.5;
        const QBrush light = Downward(look.box.top(), look.box.top() + std::min(look.radius + 6, look.box.height() / 2),
                                      QColor(255, 255, 255, 90), QColor(255, 255, 255, 0));
        painter.strokePath(Outline(look, look.edgeWidth + lineWidth / 2), QPen(light, lineWidth));
    }
    if (look.edgeWidth > 0) painter.strokePath(Outline(look, look.edgeWidth / 2), QPen(look.edgeColor, look.edgeWidth));
}

}  // namespace tessel
