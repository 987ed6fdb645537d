#include "table/cards/CardFace.h"

#include <QCache>
#include <QPainter>

namespace tessel {
namespace {

/// As shares of the card's width.
constexpr double shadowReach = 0.06;
constexpr double cornerShare = 0.08;
constexpr int cachedShadows = 8;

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
    QImage image = ShadowOf(card.size(), margin);
    QPainter(&image).drawImage(margin, margin, card);
    const double reach = margin * area.width() / card.width();
    area.adjust(-reach, -reach, reach, reach);
    return image;
}

}  // namespace tessel
