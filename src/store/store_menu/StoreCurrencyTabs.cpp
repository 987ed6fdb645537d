#include "store/store_menu/StoreCurrencyTabs.h"

#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "store/cards/StoreCountableItem.h"
#include "store/store_menu/ValidProducts.h"

namespace tessel::store {

void BaseOfStoreCurrencyTab::OnShow() {
    validProducts = ValidProducts(Place());
    uiUpdater->SetState(validProducts.empty() ? UI_STATES::NO_ITEM : UI_STATES::READY);
    if (!validProducts.empty()) UpdateItems();
}

void StoreChipTab::SetInfoText(const QString& markup) {
    infoText->SetMarkup(markup);
    Scene::SetActive(infoParent, !markup.isEmpty());
}

void StoreChipTab::UpdateItems() {
    itemPool->ResetObjects();
    for (int index = 0; index < std::ssize(validProducts); ++index)
        itemPool->GetObject<StoreCountableItem>()->Fill(validProducts[index], index);

    const auto settings = GameManager::OnlineGameSettings();
    rewardedVideoItem->SetStatus(settings->AdConfigs().RewardedVideoEnable());
    Scene::SetSiblingIndex(rewardedVideoItem, settings->AppConfigs().RewardedVideoStoreIndex());
}

void StoreTesselMoneyTab::UpdateItems() {
    // Two even rows, or more once four to a row are not enough.
    infinityScrollView->SetColumns(std::clamp(int(validProducts.size() + 1) / 2, 2, 4));
    const auto reload = [products = validProducts](int index, StoreCountableItem& card) {
        card.Fill(products[index], index);
    };
    infinityScrollView->Setup<StoreCountableItem>(std::ssize(validProducts), reload);
}

}  // namespace tessel::store
