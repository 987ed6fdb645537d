#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/scene/SceneProperties.h"

namespace tessel {

class Label;
class Picture;

/// An optional icon and its words, centred together, the words narrowed to fit between the paddings. It lays them
/// out itself, and makes the kit's icon only once one is named: the screens keep a few hundred captions, and many have
/// none.
class IconAndWords : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit IconAndWords(QQuickItem* parent = nullptr);

    SCENE_STATE_THEN(QString, icon, SetIcon, Arrange);
    /// The words', and a plain icon's; art keeps its own colours.
    SCENE_STATE_THEN(QColor, color, SetColor, Colour);
    SCENE_STATE_THEN(double, padding, SetPadding, Arrange, 14);
    /// Between the icon and the words.
    SCENE_STATE_THEN(double, gap, SetGap, Arrange, 8);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Arrange();
    void Colour();
    double IconSize() const;

    QPointer<Label> words;
    QPointer<Picture> sign;
};

}  // namespace tessel
