#pragma once

#include <QColor>

#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/products/ProductItem.h"

namespace tessel::rewards {

/// How a product cell looks for one type of product.
class ArgsByProduct : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(PRODUCT_TYPES, productType, PRODUCT_TYPES::CHIP);
    SCENE_VALUE(QString, bgSprite);
    SCENE_VALUE(QColor, textColor, Qt::white);
};

/// One product of a rewards-list row: its picture and amount on the plate of its type.
class RewardClaimItemProduct : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, rewardBg);
    SCENE_REF(Picture, icon);
    SCENE_REF(Label, rewardText);
    /// The CHIP entry stands in for a type without its own.
    SCENE_LIST(tessel::rewards::ArgsByProduct, argsByProducts);

public:
    void SetProduct(const ProductItem& product);

private:
    const ArgsByProduct* ArgsOf(PRODUCT_TYPES type) const;
};

}  // namespace tessel::rewards
