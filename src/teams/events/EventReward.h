#pragma once

#include "platform/scene/widgets/Label.h"
#include "protocol/products/ProductItem.h"
#include "ui/pictures/AdaptiveIcon.h"

namespace tessel::teams {

/// Whether a row pays one product or several.
NAMED_ENUM(RewardMultiplicity, Single = 0, Multiple = 1);

/// One prize cell of an event row or a chest: it shows one type of product.
class EventReward : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(RewardMultiplicity, rewardType, RewardMultiplicity::Single);
    SCENE_ENUM(PRODUCT_TYPES, productType, PRODUCT_TYPES::CHIP);
    SCENE_REF(QQuickItem, itemObject);
    SCENE_OPTIONAL(AdaptiveIcon, adaptiveIcon);
    SCENE_REF(Label, valueText);

public:
    RewardMultiplicity RewardType() const { return rewardType; }
    PRODUCT_TYPES ProductType() const { return productType; }
    const std::optional<ProductItem>& ProdItem() const { return prodItem; }
    bool IsAdaptiveIcon() const { return adaptiveIcon != nullptr; }
    bool IsShown() const { return itemObject->isVisible(); }

    /// Null hides the cell and keeps the last product.
    void SetItem(const ProductItem* item, const QString& iconUrl = {}, const QString& iconName = "Badge");
    void TrySetIcon();

private:
    std::optional<ProductItem> prodItem;
    QString iconUrl;
    QString iconName;
};

/// Hides every cell, then puts each product into the first cell of that layout and type.
void FillRewards(const QList<EventReward*>& cells, const std::vector<ProductItem>& products,
                 std::optional<RewardMultiplicity> layout, const QString& iconUrl = {});

}  // namespace tessel::teams
