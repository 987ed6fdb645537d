#pragma once

#include "platform/scene/widgets/Button.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "store/cards/StoreItemElement.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::store {

/// What a discounted product cost before, and what that saves.
class DiscountArgs : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(Label, preivousPriceText);
    SCENE_OPTIONAL(LocalizationText, saveCurrency);

public:
    void Show(const ProductViewModel& product, const IAPProductTemplate& offer);
};

/// How much more a product gives for the money.
class SavePercentArgs : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(LocalizationText, text);
    SCENE_OPTIONAL(QQuickItem, basePriceGO);

public:
    /// Below 0 hides it, and 0 marks the base price.
    void SetValue(int percent);
};

/// A product of the market with the app store's price, and the button that buys it.
class StoreItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, purchaseBtn);
    SCENE_REF(Label, priceText);
    SCENE_LIST(tessel::store::StoreItemElement, elements);
    SCENE_OPTIONAL(tessel::store::DiscountArgs, discountArgs);
    SCENE_OPTIONAL(tessel::store::SavePercentArgs, advantage);
    /// Follows STORE_ITEM_PRODUCT_TAGS.
    SCENE_OPTIONAL(UIUpdaterByState, tagStates);

public:
    /// Null, or a product that the app store does not sell, hides the card.
    void SetProduct(const ProductPtr& productItem);
    const ProductPtr& Product() const { return product; }
    void OnPurchaseBtnClicked();

    /// Writes `value` with the currency sign and the decimal mark of the store's price `format`.
    static QString FixPriceFormat(const QString& format, QString value);

protected:
    void OnCreated() override;

private:
    ProductPtr product;
};

}  // namespace tessel::store
