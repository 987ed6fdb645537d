#pragma once

#include "app/pools/ObjectPool.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "store/cards/StoreRewardedVideoItem.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::store {

/// A page of the products that one place sells for money.
class BaseOfStoreCurrencyTab : public UITabItem {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(UIUpdaterByState, uiUpdater);

protected:
    enum class UI_STATES { NO_ITEM, READY };

    void OnShow() override;
    virtual PRODUCT_PLACES Place() const = 0;
    virtual void UpdateItems() = 0;

    std::vector<ProductPtr> validProducts;
};

/// The chips, with the video card among them and room for a banner that says why the player was sent here.
class StoreChipTab : public BaseOfStoreCurrencyTab {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemTemplate);
    SCENE_REF(tessel::store::StoreRewardedVideoItem, rewardedVideoItem);
    SCENE_REF(QQuickItem, parentOfChipProducts);
    SCENE_REF(Label, infoText);
    SCENE_REF(QQuickItem, infoParent);

public:
    /// Empty hides the banner.
    void SetInfoText(const QString& markup);

protected:
    void OnCreated() override { itemPool.emplace(itemTemplate, parentOfChipProducts, 8, INT_MAX, true); }
    void OnHide() override { SetInfoText({}); }
    PRODUCT_PLACES Place() const override { return PRODUCT_PLACES::IAP_CHIPS; }
    void UpdateItems() override;

private:
    std::optional<ObjectPool> itemPool;
};

/// The tessel money.
class StoreTesselMoneyTab : public BaseOfStoreCurrencyTab {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);

protected:
    PRODUCT_PLACES Place() const override { return PRODUCT_PLACES::IAP_TESSEL_MONEY; }
    void UpdateItems() override;
};

}  // namespace tessel::store
