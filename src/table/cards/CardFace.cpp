#include "table/cards/CardFace.h"

#include <QCache>
#include <QPainter>

#include "platform/system/Heap.h"

namespace tessel {
namespace {

/// As shares of the card's width.
constexpr double shadowReach = 0.06;
constexpr double cornerShare = 0.08;
constexpr int cachedShadows = 8;
/// A few sides with their shadows, such as the back that every card flying to the other seats shows: equal cards
/// share one drawing, and so the turned copies made of it.
constexpr qsizetype composedBudgetBytes = 1 << 20;

Heap::Cache<qint64, QImage>& Composed() {
    static Heap::Cache<qint64, QImage> composed("card_faces", composedBudgetBytes);
    return composed;
}

/// Layers of faint black, each a pixel narrower than the one before.
const QImage& ShadowOf(QSize card, int margin) {
    static QCache<std::pair<int, int>, QImage> shadows(cachedShadows);
    const std::pair key(card.width(), card.height());
    if (const QImage* cached = shadows.object(key)) return *cached;

    auto* shadow = new QImage(card.grownBy({margin, margin, margin, margin}), QImage::Format_ARGB32_Premultiplied);
    shadow->fill(Qt::transparent);
    QPainter painter(shadow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int inset = 1; inset <= margin; ++inset) {
        const double radius = card.width() * cornerShare + margin - inset;
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.9f * float(inset) / float(margin * margin)));
        painter.drawRoundedRect(shadow->rect().adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    shadows.insert(key, shadow);
    return *shadow;
}

}  // namespace

QImage CardFace::Render(QRectF& area) const {
    const QImage card = Picture::Render(area);
    if (card.isNull()) return card;

    const int margin = std::max(2, qRound(card.width() * shadowReach));
    const double reach = margin * area.width() / card.width();
    area.adjust(-reach, -reach, reach, reach);
    // The side is drawn by the sprites' cache, which gives equal sides one drawing.
    if (const QImage* kept = Composed().object(card.cacheKey())) return *kept;
    QImage image = ShadowOf(card.size(), margin);
    QPainter(&image).drawImage(margin, margin, card);
    Composed().insert(card.cacheKey(), new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace tessel
