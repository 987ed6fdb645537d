#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/system/Event.h"
#include "protocol/products/ProductItem.h"

namespace tessel::store {

/// One place for an amount on a card. The amount is its text's parameter.
class ProductItemUI : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(LocalizationText, valueText);
    /// What is shown or hidden; the text itself when left out.
    SCENE_OPTIONAL(QQuickItem, parentGO);
    /// The largest total that a StoreItemElement puts here.
    SCENE_VALUE(double, maxValue, 0);
    /// What a SingleProductItem puts here.
    SCENE_ENUM(PRODUCT_TYPES, productType, PRODUCT_TYPES::CHIP);

    void SetIsActive(bool isActive) { Scene::SetActive(parentGO ? parentGO : valueText, isActive); }
};

/// Shows a product's items of one kind, and hides when it has none.
class StoreItemElement : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(FILL_TYPE, GROUP, ONE_BY_ONE);

    void SetItems(const std::vector<ProductItem>& items);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    SCENE_LIST(tessel::store::ProductItemUI, groupItems);
    /// With ONE_BY_ONE it takes every item, of any kind, as a parameter.
    SCENE_OPTIONAL(LocalizationText, singleItem);
    SCENE_ENUM(FILL_TYPE, fillType, FILL_TYPE::GROUP);
    SCENE_ENUM(PRODUCT_TYPES, productType, PRODUCT_TYPES::CHIP);
    SCENE_VALUE(bool, isChipShort, false);
    SCENE_VALUE(bool, includeProductType, false);
    SCENE_VALUE(bool, includeDollarIcon, false);
    SCENE_VALUE(bool, cumulateGroupValues, true);

    TextParam TextOf(const ProductItem& item) const;
    void ShowItems();
    void ShowTotal(const std::vector<ProductItem>& kept);
    void ShowEach(const std::vector<ProductItem>& kept);

    /// The amounts are written into the texts' parameters in words of the language of the time, so they are kept
    /// to be written again when it changes.
    std::optional<std::vector<ProductItem>> items;
    Subscriptions listening;
};

/// Shows one item in the slot of its kind.
class SingleProductItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::store::ProductItemUI, kinds);

public:
    void SetItem(const ProductItem& item);
};

/// Shows one row for each item, and hides the other rows.
class MultiProductItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::store::SingleProductItem, rows);

public:
    void SetItems(const std::vector<ProductItem>& items);
};

}  // namespace tessel::store
