/*
 * Turns the durations of an offer into exchange buttons taken from a pool. Load can be called
 * again for another offer, and each button gets a request that names its duration by list
 * position. The first Load with a scroll view also plays the scrolling hint.
 */
#include "store/exchange/TesselExchangeButtonGroup.h"

#include "app/GameManager.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/products/ProductItem.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/exchange/TesselExchangeButton.h"

namespace tessel::store {

TesselExchangeButtonGroup::Args::Args(PRODUCT_TYPES productType, STORE_PATHS storePath)
    : ProductType(productType), StorePath(storePath) {
    // Without settings Durations stays empty, and Load then fills no buttons.
    if (const auto settings = GameManager::OnlineGameSettings())
        Durations = settings->GetExchangeFeature(productType).Durations();
}

void TesselExchangeButtonGroup::Load(const Args& arg) {
    if (!itemPool) itemPool.emplace(buttonTemplate, buttonParent, 3, 3, true);
    itemPool->ResetObjects();
    for (int position = 0; position < std::ssize(arg.Durations); ++position) {
        const ExchangeDuration& duration = arg.Durations[position];
        const QString description =
            ProductItem(arg.ProductType, duration.DurationMs()).ToStringProductValue(false, false);
        // The server wants the position in the list, not the duration's own index.
        const ProductExchangeRequest request(arg.ProductType, position, arg.Id);
        itemPool->GetObject<TesselExchangeButton>()->Load(request, duration.Money(), arg.StorePath, description);
    }
    // The flag is used up only when there is a scroll view, so the hint plays once per group.
    if (buttonScrollView && std::exchange(isFirstOpen, false)) HintAtScrolling();
}

// Sweeps from 0 to 1 and back, 0.9 seconds each way, so 1.8 seconds in all.
void TesselExchangeButtonGroup::HintAtScrolling() {
    constexpr float seconds = 0.9f;
    const auto scroll = [this](float position) { buttonScrollView->SetHorizontalPosition(position); };
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 0, 1, seconds, scroll))
        .Append(Tweens::Value(this, 1, 0, seconds, scroll).SetEase(Ease::OutBack));
}

}  // namespace tessel::store
