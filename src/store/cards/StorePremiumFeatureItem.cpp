#include "store/cards/StorePremiumFeatureItem.h"

#include "app/audio/AudioManager.h"

namespace tessel::store {

void StorePremiumFeatureItem::OnCreated() {
    BaseOfPremiumFeatureItem::OnCreated();
    accordion->OnValueChanged.AddListener(
        this, [](bool isOn) { AudioManager::Play(isOn ? SOUNDS::TOOLTIP : SOUNDS::BUTTON_CLICK); });
}

void StorePremiumFeatureItem::Load(const ProductExchangeViewModel& exchange, int index) {
    const QString name = EnumName(exchange.ProductType());
    setObjectName(name);
    SetRowPosition(index);
    SetIsFree(exchange.IsFree());
    SetData(exchange);
    exchangeButtonGroup->Load({exchange, STORE_PATHS::STORE_FEATURES});
    description->SetKeyAndParams(BaseOfTitleKey() + name + "_DETAIL", {});
}

}  // namespace tessel::store
