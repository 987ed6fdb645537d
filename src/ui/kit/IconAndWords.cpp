#include "ui/kit/IconAndWords.h"

#include "platform/scene/Templates.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel {
namespace {

/// The middle of a length as a centring anchor finds it: of a length with an odd number of whole units, half a unit
/// further, so that what is centred starts on a whole unit as it did when anchored.
double Middle(double length) {
    return int(length) % 2 ? (length + 1) / 2 : length / 2;
}

}  // namespace

IconAndWords::IconAndWords(QQuickItem* parent) : QQuickItem(parent) {}

void IconAndWords::componentComplete() {
    QQuickItem::componentComplete();
    for (QQuickItem* child : childItems()) {
        if (auto* label = qobject_cast<Label*>(child)) words = label;
    }
    if (words) {
        connect(words, &QQuickItem::implicitWidthChanged, this, &IconAndWords::Arrange);
        connect(words, &Label::fontSizeChanged, this, &IconAndWords::Arrange);
        connect(words, &Label::shownChanged, this, &IconAndWords::Arrange);
    }
    Colour();
    Arrange();
}

void IconAndWords::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Arrange();
}

double IconAndWords::IconSize() const {
    return (words ? words->fontSizeValue() : 0) + 7;
}

void IconAndWords::Arrange() {
    if (!isComponentComplete() || !words) return;
    if (!sign && !icon.isEmpty()) {
        sign = Instantiate<Picture>("Prefabs/Kit/Icon", this);
        sign->stackBefore(words);
        Colour();
    }
    if (sign) {
        sign->SetSprite(icon);
        sign->SetColor(icon.startsWith("icons/") ? color : QColor(Qt::white));
        sign->setSize({IconSize(), IconSize()});
    }
    const double iconRoom = icon.isEmpty() ? 0 : IconSize() + (words->Text().isEmpty() ? 0 : gap);
    setImplicitWidth(words->implicitWidth() + iconRoom + 2 * padding);
    words->setWidth(std::min(words->implicitWidth(), width() - iconRoom - 2 * padding));
    words->setHeight(height());
    words->setX((width() - words->width() + iconRoom) / 2);
    if (sign) sign->setPosition({words->x() - iconRoom, Middle(height()) - Middle(IconSize())});
}

void IconAndWords::Colour() {
    if (words) {
        words->SetColor(color);
        // Light words over a picture read better with a dark edge below them.
        words->setProperty("raised", color.lightnessF() > 0.8);
    }
    if (sign) sign->SetColor(icon.startsWith("icons/") ? color : QColor(Qt::white));
}

}  // namespace tessel
