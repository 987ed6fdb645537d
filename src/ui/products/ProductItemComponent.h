#pragma once

#include "app/vocabulary/Products.h"
#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel {

class ProductItem;

NAMED_ENUM(LABEL_PRODUCT_GROUP, CHIP, PREMIUM_FEATURES, TESSEL_MONEY, VIP, GOLD, SILVER, BRONZE);

/// The label colour of one group of products.
class ColorByProductGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(LABEL_PRODUCT_GROUP, productGroup, LABEL_PRODUCT_GROUP::CHIP);
    SCENE_VALUE(QColor, color);
};

/// One product or prize: its picture, and its amount on a label in the colour of its kind.
class ProductItemComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ColorByProductGroup, colors);
    SCENE_REF(Picture, icon);
    SCENE_OPTIONAL(Picture, label);
    SCENE_OPTIONAL(Picture, background);
    SCENE_REF(Label, value);

public:
    /// Without an item the cell hides itself.
    void SetData(const ProductItem* item, const Sprite& customBackground = {});

private:
    static LABEL_PRODUCT_GROUP GetGroup(PRODUCT_TYPES type);
    void TintLabel(LABEL_PRODUCT_GROUP group);
};

}  // namespace tessel
