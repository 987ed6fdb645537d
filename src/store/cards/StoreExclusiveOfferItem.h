#pragma once

#include "platform/scene/SceneNode.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::lobby {
class PromotionPopup;
}

namespace tessel::store {

/// One page of the exclusive offers: it holds the pop-up that belongs to its product's picture.
class StoreExclusiveOfferItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(QQuickItem, popupParent);

public:
    enum class EXCLUSIVE_UI_STATES { LOADING, READY, TIME_OUT };

    /// A product without a pop-up stays LOADING.
    void SetProduct(const ProductPtr& offer);

private:
    /// The pop-up's template is named after the product's picture with this ending.
    static constexpr QLatin1String popupPostfix{"_popup"};

    /// Finds the pop-up's template by the product's picture; without one the page stays LOADING.
    void LoadPromoFromAddressable();
    void ShowPromotion();

    /// A child of `popupParent`.
    lobby::PromotionPopup* item = nullptr;
    ProductPtr product;
};

}  // namespace tessel::store
