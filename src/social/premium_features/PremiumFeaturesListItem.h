#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/premium/BaseOfPremiumFeatureItem.h"

namespace tessel::social {

/// A premium feature on the player's own profile, with the button that buys or extends it.
class PremiumFeaturesListItem : public BaseOfPremiumFeatureItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_REF(LocalizationText, btnText);

public:
    void SetData(const ProductExchangeViewModel& offer, Callback handler);
    void UpdateUI() override;
    void OnBtnClicked();

protected:
    QString BaseOfTitleKey() const override { return "MINI_PROFILE.FEATURES."; }
    void OnCreated() override;

private:
    Callback onClick;
};

}  // namespace tessel::social
