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
    /// The row's place in the list, for the stripes.
    SCENE_STATE(int, position, SetRowPosition, 0);
    SCENE_STATE(bool, isFree, SetIsFree, false);

public:
    void Load(const ProductExchangeViewModel& exchange, int index);
    Toggle* Accordion() const { return accordion; }

protected:
    QString BaseOfTitleKey() const override { return "STORE.FEATURES."; }
    void OnCreated() override;
};

}  // namespace tessel::store
