#include "platform/scene/widgets/Sprite.h"

#include <QCache>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <algorithm>
#include <mutex>

#include "platform/system/Error.h"
#include "platform/system/Heap.h"
#include "platform/system/Tasks.h"

namespace tessel {
namespace {

/// What the budgets pay for is art that nothing shows now: a drawing that a shown or hidden picture holds is found
/// while it does, whatever the budgets, and costs nothing more, since they share its pixels. Large art that nothing
/// shows is drawn again on a worker behind its stand-in: after every screen, 8 MB held 6 MB less than 12 MB and
/// reopened screens and went back to the lobby as fast. Small drawings and the stand-ins are kept apart, so that large
/// art does not push them out: drawing one again costs the main thread about as much as a large drawing's stand-in,
/// since parsing the art is most of it, for a hundredth of the bytes. 8 MB of them held 3 MB more than 4 MB and
/// reopened nothing faster.
constexpr int cachedImageBytes = 8 << 20;
constexpr int cachedSmallImageBytes = 4 << 20;
constexpr qint64 mostSmallPixels = 192 * 192;
constexpr int cachedDrawings = 24;

QString FileOf(const QString& name) {
    return ":/assets/art/" + name + ".svg";
}

/// Valid until the next call. The main thread's alone: a parsed drawing is not shared between threads.
QSvgRenderer& DrawingOf(const QString& name) {
    static QCache<QString, QSvgRenderer> drawings(cachedDrawings);
    if (!drawings.contains(name))
        drawings.insert(name, Sprite::Exists(name) ? new QSvgRenderer(FileOf(name)) : new QSvgRenderer);
    return *drawings[name];
}

/// What was drawn at that size, by RenderKey. The main thread's alone.
Heap::SharedCache<QString, QImage>& Rendered(QSize size) {
    static Heap::SharedCache<QString, QImage> images("sprites", cachedImageBytes);
    static Heap::SharedCache<QString, QImage> small("small_sprites", cachedSmallImageBytes);
    return qint64(size.width()) * size.height() <= mostSmallPixels ? small : images;
}

/// What the workers have drawn, by RenderKey, for the main thread to hand over.
std::mutex drawnMutex;
QList<std::pair<QString, QImage>> drawn;

/// The drawings that workers have under way, by RenderKey, with those who wait for each. The main thread's alone.
QHash<QString, QList<std::function<void(const QImage&)>>>& Awaited() {
    static QHash<QString, QList<std::function<void(const QImage&)>>> awaited;
    return awaited;
}

void Multiply(QImage& image, QColor tint) {
    // An opaque drawing may lose its opacity to the tint.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

QImage Sprite::RenderUncached(QSize size, QColor tint) const {
    if (IsNull() || size.isEmpty()) return {};
    QImage image = Draw(size);
    if (tint != Qt::white) Multiply(image, tint);
    return AsOpaqueWherePossible(std::move(image));
}

QImage Sprite::AsOpaqueWherePossible(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32) return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return image;
    }
    // Both keep an opaque pixel as 0xffRRGGBB.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage Sprite::Draw(QSize size) const {
    if (name.isEmpty()) {
        return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (Tasks::IsMainThread()) {
        DrawingOf(name).render(&painter, image.rect());
    } else {
        // Parsing is a few per cent of drawing large art, and parses kept by each pooled thread would hold megabytes.
        QSvgRenderer(FileOf(name)).render(&painter, image.rect());
    }
    return image;
}

QString Sprite::RenderKey(QSize size, QColor tint) const {
    return QString("%1 %2 %3 %4 ").arg(pixels.cacheKey()).arg(size.width()).arg(size.height()).arg(tint.rgba()) + name;
}

bool Sprite::IsRendered(QSize size, QColor tint) const {
    return Rendered(size).object(RenderKey(size, tint)) != nullptr;
}

void Sprite::RenderOffThread(QSize size, QColor tint, Lifeline owner, std::function<void(const QImage&)> done) const {
    const QString key = RenderKey(size, tint);
    QList<std::function<void(const QImage&)>>& waiting = Awaited()[key];
    waiting.append(Guarded(std::move(owner), std::move(done)));
    if (waiting.size() > 1) return;
    Tasks::Start([sprite = *this, size, tint, key] {
        QImage image = sprite.RenderUncached(size, tint);
        {
            const std::lock_guard lock(drawnMutex);
            drawn.append({key, std::move(image)});
        }
        Tasks::Post(&Sprite::HandOverDrawn);
    });
}

int Sprite::RenderingOffThread() {
    return int(Awaited().size());
}

void Sprite::HandOverDrawn() {
    QList<std::pair<QString, QImage>> arrived;
    {
        const std::lock_guard lock(drawnMutex);
        arrived.swap(drawn);
    }
    for (const auto& [key, image] : arrived) {
        Rendered(image.size()).insert(key, image, image.sizeInBytes());
        for (const auto& callback : Awaited().take(key)) callback(image);
    }
}

void Sprite::WaitForDrawingsOffThread() {
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    for (HandOverDrawn(); !Awaited().isEmpty(); HandOverDrawn()) {
        if (deadline.hasExpired()) throw Error("A drawing on a worker never ends");
        QThread::usleep(100);
    }
}

QImage Sprite::Render(QSize size, QColor tint) const {
    if (IsNull() || size.isEmpty()) return {};
    const QString key = RenderKey(size, tint);
    if (const QImage* found = Rendered(size).object(key)) return *found;

    // A tinted picture starts from the plain one where that is kept, but does not keep it: most are only ever shown
    // tinted, and the plain copy of a large glow would push out a picture that shows.
    QImage image;
    if (tint == Qt::white) {
        image = Draw(size);
    } else {
        const QImage* plain = Rendered(size).object(RenderKey(size));
        image = plain ? *plain : Draw(size);
        Multiply(image, tint);
    }
    image = AsOpaqueWherePossible(std::move(image));
    Rendered(size).insert(key, image, image.sizeInBytes());
    return image;
}

}  // namespace tessel
