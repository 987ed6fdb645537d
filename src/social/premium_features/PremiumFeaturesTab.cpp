/*
 * On each show, narrows the premium features down to those offered on the mini profile and fills a
 * recycling list with them. A row's button leads back to Offer, which opens the exchange popover
 * at a fixed spot, while the store button leaves for the store's premium tab.
 */
#include "social/premium_features/PremiumFeaturesTab.h"

#include "app/GameManager.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/premium_features/PremiumFeaturesListItem.h"
#include "store/store_menu/StoreMenu.h"

namespace tessel::social {

void PremiumFeaturesTab::OnCreated() {
    storeButton->OnClick.AddListener(this, &PremiumFeaturesTab::OnFeaturesBtnClicked);
}

void PremiumFeaturesTab::OnShow() {
    std::vector<ProductExchangeViewModel> features = GameManager::OnlineGameSettings()->PremiumFeatures();
    // Erases from a local copy, so the settings keep their full list.
    std::erase_if(features, [](const auto& feature) { return !feature.IsOfferedAt(EXCHANGE_PLACES::MINI_PROFILE); });
    uiStates->SetState(features.empty() ? 0 : 1);
    // Both closures copy what they use, because the local list is gone once this method returns.
    infinityScrollView->Setup<PremiumFeaturesListItem>(
        features.size(), [this, features](int index, PremiumFeaturesListItem& row) {
            row.SetData(features[index], [this, feature = features[index]] { Offer(feature); });
        });
}

void PremiumFeaturesTab::Offer(const ProductExchangeViewModel& feature) {
    using store::ExchangePopover;
    const ExchangePopover::PositionArgs place{Scene::WorldPosition(defaultPopoverPosition),
                                              ExchangePopover::POPOVER_DIRECTION::MIDDLE};
    exchangePopover->SetPopover({feature, STORE_PATHS::MINI_PROFILE_FEATURES}, place);
    exchangePopover->Show();
}

void PremiumFeaturesTab::OnFeaturesBtnClicked() {
    store::StoreMenu::OpenStore(STORE_PATHS::MINI_PROFILE, store::StoreMenu::TABS::PREMIUM_FEATURE);
}

}  // namespace tessel::social
