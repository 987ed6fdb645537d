#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "ui/states/UIColorGroup.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

class ProductExchangeResponse;
class ProductExchangeViewModel;

/// The base of a row that shows one premium feature: its title, whether the player has it, and for how long.
class BaseOfPremiumFeatureItem : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr int NOT_HAVE = 0;
    static constexpr int HAVE = 1;

    void SetData(const ProductExchangeViewModel& offer);
    virtual void UpdateUI();
    int State() const { return RemainingTime() > 0 ? HAVE : NOT_HAVE; }

protected:
    /// What the product type's name is appended to, such as "STORE.FEATURES.".
    virtual QString BaseOfTitleKey() const = 0;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    SCENE_REF(LocalizationText, titleText);
    SCENE_REF(Label, remainingTimeText);
    // These three, and `isOwned`, follow State().
    SCENE_OPTIONAL(UIUpdaterByState, timerStateUpdater);
    SCENE_OPTIONAL(UIImageGroup, itemImageGroup);
    SCENE_OPTIONAL(UIColorGroup, iconColorGroup);
    SCENE_STATE(bool, isOwned, SetIsOwned, false);
    /// Takes the product type's number as its state.
    SCENE_OPTIONAL(UIImageGroup, iconImageGroup);
    /// Shows the product's common picture, for a row that has no art of its own.
    SCENE_OPTIONAL(Picture, productIcon);

    /// Null until SetData.
    std::shared_ptr<const ProductExchangeViewModel> exchangeViewModel;

private:
    qint64 RemainingTime() const;
    void OnExchangeProduct(const ProductExchangeResponse& answer);

    Timer timer;
};

}  // namespace tessel
