/*
 * Keeps the list of banners in step with the store and shows them in turn. Activation, a loaded
 * store, a successful purchase and the end of an offer's countdown all lead to RefreshProducts,
 * which drops ended offers at once and leaves the loading of new ones to a coroutine. The loader
 * appends to casesOnScreen while the rotation reads it afresh after each wait. That list owns the
 * banners' show cases; current is only a weak reference to the one on display.
 */
#include "lobby/promotions/PromotionMainMenuController.h"

#include "app/GameManager.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/purchases/IAPManager.h"

namespace tessel::lobby {

namespace {

constexpr double pauseBetweenLoadsSeconds = 1;

bool HasEnded(const ShowCaseBaseItem& showCase) {
    const auto* promotion = dynamic_cast<const PromotionItem*>(&showCase);
    if (!promotion) return false;
    const ProductViewModel& product = promotion->Product();
    // The lobby outlives a sign-out, and the next sign-in brings the catalogue anew: an offer of the older one counts
    // down to an end the server no longer gives, so it makes way for its successor.
    const ProductPtr listed = GameManager::OnlineGameSettings()->MarketSettings().GetProduct(product.ProductId());
    // Compares addresses, not ids, because a new catalogue may list the same id under another
    // object. A null result also counts as ended.
    return !product.IsAvailable() || listed.get() != &product;
}

}  // namespace

void PromotionMainMenuController::OnActivated() {
    listening.Add(GameManager::IAP()->OnLoadStoreCompleteEvent, this, &PromotionMainMenuController::RefreshProducts);
    listening.Add(GameManager::IAP()->OnPurchaseCompleteEvent, this, &PromotionMainMenuController::OnPurchaseComplete);
    RefreshProducts();
}

void PromotionMainMenuController::OnPurchaseComplete(const store::PurchaseCompleteArgs& purchase) {
    if (purchase.IsSuccess()) RefreshProducts();
}

void PromotionMainMenuController::RefreshProducts() {
    if (!GameManager::IAP()->IsStoreLoaded()) return;
    RemoveEndedOffers();
    // One loader at a time: two could both find a name missing from the screen and add it twice.
    if (!loading.IsRunning() && IsActiveInScene()) loading = StartCoroutine(LoadShowCases());
}

void PromotionMainMenuController::RemoveEndedOffers() {
    // Walks a copy, because erasing from the list itself would invalidate the loop's iterators.
    // The copy is gone once the loop ends, so the check on current below can see that its show
    // case has expired.
    for (const ShowCase& showCase : std::vector(casesOnScreen)) {
        if (!HasEnded(*showCase)) continue;
        showCase->DestroyAssets();
        std::erase(casesOnScreen, showCase);
    }
    // The strip must not stay empty for the rest of the ended offer's turn.
    if (current.expired() && rotation.IsRunning()) {
        rotation.Stop();
        rotation = StartCoroutine(Rotate());
    }
}

std::vector<PromotionMainMenuController::ShowCase> PromotionMainMenuController::Candidates() {
    const auto settings = GameManager::OnlineGameSettings();
    // Each offer calls this when its countdown ends, so its banner goes without waiting for a
    // store event.
    const Callback refresh = Guarded(this, [this] { RefreshProducts(); });
    std::vector<ShowCase> candidates;
    for (const ProductPtr& product : settings->MarketSettings().GetValidProducts(PRODUCT_PLACES::MAIN_LOBBY))
        candidates.push_back(std::make_shared<PromotionItem>(product, refresh, parentOfHighlight, this));
    for (const QString& key : settings->AppConfigs().MainLobbyShowCasesBundles())
        candidates.push_back(std::make_shared<ShowCaseBaseItem>(parentOfHighlight, key));
    return candidates;
}

Routine PromotionMainMenuController::LoadShowCases() {
    // Lets the banners that are there already take their waiting places first.
    co_await NextFrame();
    std::vector<ShowCase> candidates = Candidates();
    for (ShowCase& candidate : candidates) {
        // The asset's name keeps duplicates out, so two products with one asset get one banner.
        // The end is checked again here because an offer may run out during the pauses between
        // loads.
        if (FindOnScreen(candidate->AssetName()) || HasEnded(*candidate)) continue;
        candidate->Load();
        if (!candidate->IsReadyForInstantiate()) continue;
        candidate->Inst();
        casesOnScreen.push_back(std::move(candidate));
        ShowHighlights();
        co_await WaitSeconds(pauseBetweenLoadsSeconds);
    }
    ShowHighlights();
}

void PromotionMainMenuController::ShowHighlights() {
    if (!rotation.IsRunning()) rotation = StartCoroutine(Rotate());
}

Routine PromotionMainMenuController::Rotate() {
    // The setting is in milliseconds: 5000 gives a turn of 5 seconds.
    const double period = double(GameManager::OnlineGameSettings()->AppConfigs().PromotionChangeInterval()) / 1000;
    // Forgets the former turn, or the first banner could match it and end the routine at once.
    current.reset();
    for (size_t index = 0; !casesOnScreen.empty(); ++index) {
        index %= casesOnScreen.size();
        // A lone banner comes round to itself, as 1 % 1 is 0. The routine then ends and leaves it
        // in view, and ShowHighlights starts a new one once another banner is loaded.
        if (casesOnScreen[index] == current.lock()) break;
        if (const ShowCase leaving = current.lock()) leaving->Highlight()->HideHighlight();
        casesOnScreen[index]->Highlight()->ShowHighlight();
        current = casesOnScreen[index];
        co_await WaitSeconds(period);
    }
}

ShowCaseBaseItem* PromotionMainMenuController::FindOnScreen(const QString& assetName) const {
    const auto found = std::ranges::find(casesOnScreen, assetName, &ShowCaseBaseItem::AssetName);
    return found != casesOnScreen.end() ? found->get() : nullptr;
}

PromotionItem* PromotionMainMenuController::GetPromotionItemOnScreen(const ProductViewModel& product) const {
    // Matches by asset, not by product id. A plain show case under that name also gives null.
    return dynamic_cast<PromotionItem*>(FindOnScreen(product.Asset()));
}

}  // namespace tessel::lobby
