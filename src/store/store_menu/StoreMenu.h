#pragma once

#include "app/vocabulary/Products.h"
#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::store {

struct LoadStoreCompleteArgs;
struct PurchaseCompleteArgs;

/// The store's screen: chips and tessel money for money, premium features for tessel money, and exclusive offers.
class StoreMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, uiTabManager);
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(Label, retryText);
    SCENE_REF(Button, retryBtn);

public:
    NESTED_ENUM(TABS, CHIP = 0, TESSEL_MONEY = 1, PREMIUM_FEATURE = 2, EXCLUSIVE_OFFER = 3);

    struct Args {
        Args(STORE_PATHS path, TABS tab, QString infoText = {}, std::optional<PRODUCT_TYPES> premiumFeature = {})
            : Tab(tab), PremiumFeature(premiumFeature), Path(path), InfoText(std::move(infoText)) {}
        /// The exclusive offers, or the chips when there are none.
        explicit Args(STORE_PATHS path) : Args(path, TABS::EXCLUSIVE_OFFER) {}
        Args(STORE_PATHS path, QString infoText) : Args(path, TABS::CHIP, std::move(infoText)) {}
        Args(STORE_PATHS path, PRODUCT_TYPES premiumFeature) : Args(path, TABS::PREMIUM_FEATURE, {}, premiumFeature) {}

        TABS Tab;
        std::optional<PRODUCT_TYPES> PremiumFeature;
        /// A purchase made now is credited to it.
        STORE_PATHS Path;
        /// A banner above the chip cards, as markup.
        QString InfoText;
    };

    /// Changes the tab in place when the store is in front already.
    static void OpenStore(STORE_PATHS path, TABS tab);

    TABS CurrentTab() const { return TABS(uiTabManager->CurrentTabIndex()); }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    enum class Look { Loading, Ready, Failed };

    void UpdateState(const Args& newArgs);
    void LoadStore();
    void OnLoadStoreComplete(const LoadStoreCompleteArgs& load);
    void OnStoreReady();
    TABS ChooseTab(bool hasOffers) const;
    void OnPurchaseComplete(const PurchaseCompleteArgs& purchase);
    /// Whether there are offers.
    bool UpdateExclusiveOffersTab(bool updateTab);

    Args args{STORE_PATHS::NONE};
    Subscriptions listening;
};

}  // namespace tessel::store
