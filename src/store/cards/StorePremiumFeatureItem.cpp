/*
 * Fills a premium feature's row from an exchange offer and colours its header by its position and
 * by whether it is open. Load stores the index, which UpdateColor reads again when the accordion
 * changes.
 */
#include "store/cards/StorePremiumFeatureItem.h"

#include "app/audio/AudioManager.h"

namespace tessel::store {

void StorePremiumFeatureItem::OnCreated() {
    BaseOfPremiumFeatureItem::OnCreated();
    accordion->OnValueChanged.AddListener(this, &StorePremiumFeatureItem::OnAccordionChanged);
}

void StorePremiumFeatureItem::UpdateUI() {
    // Asks the accordion for its present state, so that a refresh does not colour an open row as a
    // closed one.
    UpdateColor(accordion->IsOn());
    BaseOfPremiumFeatureItem::UpdateUI();
}

void StorePremiumFeatureItem::UpdateColor(bool isForceOpen) {
    // Closed rows 1 and 3 get the stronger colour, and rows 0 and 2 do not.
    SetIsActiveColor(isForceOpen || index % 2 == 1);
}

void StorePremiumFeatureItem::OnAccordionChanged(bool isOn) {
    UpdateColor(isOn);
    AudioManager::Play(isOn ? SOUNDS::TOOLTIP : SOUNDS::BUTTON_CLICK);
}

void StorePremiumFeatureItem::Load(const ProductExchangeViewModel& exchange, int index) {
    const QString name = EnumName(exchange.ProductType());
    setObjectName(name);
    // The parameter hides the field of the same name, hence `this->`.
    this->index = index;
    SetIsFree(exchange.IsFree());
    SetData(exchange);
    exchangeButtonGroup->Load({exchange, STORE_PATHS::STORE_FEATURES});
    description->SetKeyAndParams(BaseOfTitleKey() + name + "_DETAIL", {});
}

}  // namespace tessel::store
