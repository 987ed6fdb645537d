#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/products/ProductExchange.h"
#include "social/mini_profile/BaseOfMiniProfileTab.h"
#include "store/exchange/ExchangePopover.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::social {

/// Lists the premium features that the server offers on the player's own profile.
class PremiumFeaturesTab : public BaseOfMiniProfileTab {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(QQuickItem, defaultPopoverPosition);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    /// 0 with nothing to list, else 1.
    SCENE_REF(UIUpdaterByState, uiStates);
    SCENE_REF(Button, storeButton);

public:
    void OnFeaturesBtnClicked();

protected:
    void OnCreated() override;
    void OnShow() override;

private:
    void Offer(const ProductExchangeViewModel& feature);
};

}  // namespace tessel::social
