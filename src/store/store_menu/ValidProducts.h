#pragma once

#include "app/GameManager.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::store {

/// What can be bought at a place right now. Nothing before the first sign-in.
inline std::vector<ProductPtr> ValidProducts(PRODUCT_PLACES place) {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->MarketSettings().GetValidProducts(place) : std::vector<ProductPtr>();
}

}  // namespace tessel::store
