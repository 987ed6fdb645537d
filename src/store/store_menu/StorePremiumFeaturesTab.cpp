/*
 * Fills the fixed rows of the scene with the premium features offered in the store. OnCreated
 * collects the rows once; OnShow then loads the current offers into them in order and opens the
 * row asked for through OpenPremiumFeature. A row that reports being opened is scrolled into view.
 */
#include "store/store_menu/StorePremiumFeaturesTab.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::store {
namespace {

std::vector<ProductExchangeViewModel> StoreOffers() {
    const auto settings = GameManager::OnlineGameSettings();
    if (!settings) return {};
    std::vector<ProductExchangeViewModel> offers = settings->PremiumFeatures();
    std::erase_if(offers, [](const auto& offer) { return !offer.IsOfferedAt(EXCHANGE_PLACES::STORE); });
    return offers;
}

}  // namespace

void StorePremiumFeaturesTab::OnCreated() {
    for (QQuickItem* child : itemParent->childItems()) {
        auto* row = qobject_cast<StorePremiumFeatureItem*>(child);
        if (!row) continue;
        featureItems.append(row);
        row->Accordion()->OnValueChanged.AddListener(this, [this, row](bool isOn) {
            if (isOn) StartCoroutine(BringIntoView(row));
        });
    }
}

void StorePremiumFeaturesTab::OnShow() {
    const std::vector<ProductExchangeViewModel> offers = StoreOffers();
    uiUpdater->SetState(offers.empty() ? UI_STATES::NO_ITEM : UI_STATES::READY);
    for (int index = 0; index < featureItems.size(); ++index) {
        // The order changes with what the player owns, so a row left open would now show another feature.
        featureItems[index]->Accordion()->SetIsOnWithoutNotify(false);
        featureItems[index]->SetActive(index < std::ssize(offers));
    }
    for (int index = 0; index < std::ssize(offers); ++index) {
        // Gives null past the end: with five offers and four rows, the fifth offer is logged and
        // skipped.
        StorePremiumFeatureItem* row = featureItems.value(index);
        if (!row) {
            Logger::LogError("You should add more item to use!");
            continue;
        }
        row->Load(offers[index], index);
        if (OpenPremiumFeature == offers[index].ProductType()) row->Accordion()->SetIsOn(true);
    }
}

Routine StorePremiumFeaturesTab::BringIntoView(StorePremiumFeatureItem* row) {
    co_await EndOfFrame();
    // The smallest offset that shows the row's bottom. With y 700, height 300 and a viewport of
    // 800 it is 200, so offset 0 moves to 200 and offset 900 to 700. A row taller than the
    // viewport is aligned by its top.
    const double least = row->y() + row->height() - scrollView->ViewportSize().height();
    scrollView->SetOffset({0, std::min(std::max(scrollView->Offset().y(), least), row->y())});
}

}  // namespace tessel::store
