#pragma once

#include "platform/scene/widgets/Toggle.h"
#include "store/exchange/TesselExchangeButtonGroup.h"
#include "ui/premium/BaseOfPremiumFeatureItem.h"

namespace tessel::store {

/// A premium feature's row, which opens to show what it does and what it costs.
class StorePremiumFeatureItem : public BaseOfPremiumFeatureItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::store::TesselExchangeButtonGroup, exchangeButtonGroup);
    SCENE_REF(Toggle, accordion);
    SCENE_REF(LocalizationText, description);
    /// The header's stronger colour: closed rows alternate, and an open row always has it.
    SCENE_STATE(bool, isActiveColor, SetIsActiveColor, false);
    SCENE_STATE(bool, isFree, SetIsFree, false);

public:
    void Load(const ProductExchangeViewModel& exchange, int index);
    Toggle* Accordion() const { return accordion; }
    void UpdateUI() override;

protected:
    QString BaseOfTitleKey() const override { return "STORE.FEATURES."; }
    void OnCreated() override;

private:
    void UpdateColor(bool isForceOpen = false);
    void OnAccordionChanged(bool isOn);

    int index = 0;
};

}  // namespace tessel::store
