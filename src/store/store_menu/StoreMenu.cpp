/*
 * Opens the store on a wanted tab and keeps its look in step with the loading of the store.
 * Requests end in UpdateState, which keeps the arguments and either goes straight to OnStoreReady
 * or starts a load that is answered in OnLoadStoreComplete. OnStoreReady reads the kept arguments,
 * so a tab asked for during a load opens once the load succeeds. Load results and purchases are
 * heard only between OnAfterShow and OnAfterHide.
 */
#include "store/store_menu/StoreMenu.h"

#include "store/purchases/IAPManager.h"
#include "store/purchases/IAPManagerHelper.h"
#include "store/store_menu/StoreCurrencyTabs.h"
#include "store/store_menu/StorePremiumFeaturesTab.h"
#include "store/store_menu/ValidProducts.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::store {

void StoreMenu::OpenStore(STORE_PATHS path, TABS tab) {
    auto* store = MenuManager::GetMenu<StoreMenu>(Menus::Store);
    if (store && MenuManager::CurrentMenu() == Menus::Store) return store->UpdateState({path, tab});
    MenuManager::NavigateTo(Menus::Store, Args(path, tab));
}

void StoreMenu::OnCreated() {
    retryBtn->OnClick.AddListener(this, &StoreMenu::LoadStore);
}

void StoreMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // Subscribed before UpdateState, which may start a load that is answered through these events.
    listening.Add(IAPManager::Instance().OnLoadStoreCompleteEvent, this, &StoreMenu::OnLoadStoreComplete);
    listening.Add(IAPManager::Instance().OnPurchaseCompleteEvent, this, &StoreMenu::OnPurchaseComplete);
    UpdateState(RequireParam<Args>(param));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void StoreMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void StoreMenu::UpdateState(const Args& newArgs) {
    args = newArgs;
    IAPManager::Instance().IsStoreLoaded() ? OnStoreReady() : LoadStore();
}

void StoreMenu::LoadStore() {
    // A failed reload leaves the earlier load standing, and an unforced load would then never answer.
    if (IAPManager::Instance().IsStoreLoaded()) return OnStoreReady();
    uiUpdater->SetState(Look::Loading);
    IAPManager::Instance().Load(false);
}

void StoreMenu::OnLoadStoreComplete(const LoadStoreCompleteArgs& load) {
    if (load.IsSuccess) return OnStoreReady();
    uiUpdater->SetState(Look::Failed);
    retryText->SetMarkup(load.LanguageErrorMessage());
}

void StoreMenu::OnStoreReady() {
    // As a number, which leaves the open page alone when the look is the same.
    uiUpdater->SetState(int(Look::Ready));
    IAPManagerHelper::InformOpenStore(args.Path);
    const bool hasOffers = UpdateExclusiveOffersTab(false);
    // The page's data is set before SetCurrentTabIndex, since the premium page reads
    // OpenPremiumFeature in its OnShow. An empty value clears an earlier choice.
    if (args.Tab == TABS::PREMIUM_FEATURE)
        uiTabManager->GetTabItem<StorePremiumFeaturesTab>()->OpenPremiumFeature = args.PremiumFeature;
    if (args.Tab == TABS::CHIP) uiTabManager->GetTabItem<StoreChipTab>()->SetInfoText(args.InfoText);
    uiTabManager->SetCurrentTabIndex(int(ChooseTab(hasOffers)));
}

StoreMenu::TABS StoreMenu::ChooseTab(bool hasOffers) const {
    // PREMIUM_FEATURE is 2, so with three tabs it is taken as asked; with two it falls back to the
    // offers, or to the chips when there are none.
    if (args.Tab != TABS::EXCLUSIVE_OFFER && int(args.Tab) < uiTabManager->Tabs().size()) return args.Tab;
    return hasOffers ? TABS::EXCLUSIVE_OFFER : TABS::CHIP;
}

void StoreMenu::OnPurchaseComplete(const PurchaseCompleteArgs& purchase) {
    if (purchase.IsSuccess()) UpdateExclusiveOffersTab(true);
}

bool StoreMenu::UpdateExclusiveOffersTab(bool updateTab) {
    const bool hasOffers = !ValidProducts(PRODUCT_PLACES::STORE_EXCLUSIVE).empty();
    Scene::SetActive(uiTabManager->Tabs().value(int(TABS::EXCLUSIVE_OFFER)), hasOffers);
    // After a purchase the open tab may just have been hidden, so the player is moved to the
    // chips. OnStoreReady passes false because it chooses a tab itself.
    if (!hasOffers && updateTab && CurrentTab() == TABS::EXCLUSIVE_OFFER)
        uiTabManager->SetCurrentTabIndex(int(TABS::CHIP));
    return hasOffers;
}

}  // namespace tessel::store
