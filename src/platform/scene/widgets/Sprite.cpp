#include "platform/scene/widgets/Sprite.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/system/Heap.h"

namespace tessel {
namespace {

constexpr int cachedImageBytes = 32 << 20;
constexpr int cachedDrawings = 24;

QString FileOf(const QString& name) {
    return ":/assets/art/" + name + ".svg";
}

/// Valid until the next call.
QSvgRenderer& DrawingOf(const QString& name) {
    static QCache<QString, QSvgRenderer> drawings(cachedDrawings);
    if (!drawings.contains(name))
        drawings.insert(name, Sprite::Exists(name) ? new QSvgRenderer(FileOf(name)) : new QSvgRenderer);
    return *drawings[name];
}

void Multiply(QImage& image, QColor tint) {
    const QRgb factor = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            if (pixel == 0) continue;
            pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
}

}  // namespace

bool Sprite::Exists(const QString& name) {
    return !name.isEmpty() && !name.contains("..") && QFile::exists(FileOf(name));
}

bool Sprite::operator==(const Sprite& other) const {
    return name == other.name && pixels.cacheKey() == other.pixels.cacheKey();
}

QSizeF Sprite::NativeSize() const {
    if (name.isEmpty()) return pixels.size();
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(name)) sizes.insert(name, DrawingOf(name).defaultSize().expandedTo({0, 0}));
    return sizes.value(name);
}

QImage Sprite::Draw(QSize size) const {
    if (name.isEmpty()) {
        return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawingOf(name).render(&painter, image.rect());
    return image;
}

QString Sprite::RenderKey(QSize size, QColor tint) const {
    return QString("%1 %2 %3 %4 ").arg(pixels.cacheKey()).arg(size.width()).arg(size.height()).arg(tint.rgba()) + name;
}

QImage Sprite::Render(QSize size, QColor tint) const {
    if (IsNull() || size.isEmpty()) return {};
    static Heap::Cache<QString, QImage> images("sprites", cachedImageBytes);
    const QString key = RenderKey(size, tint);
    if (const QImage* cached = images.object(key)) return *cached;

    // A tinted picture starts from the plain one where that is kept, but does not keep it: most are only ever shown
    // tinted, and the plain copy of a large glow would push out a picture that shows.
    QImage image;
    if (tint == Qt::white) {
        image = Draw(size);
    } else {
        const QImage* plain = images.object(RenderKey(size));
        image = plain ? *plain : Draw(size);
        Multiply(image, tint);
    }
    images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace tessel
