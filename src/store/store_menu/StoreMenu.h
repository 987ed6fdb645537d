#pragma once

#include "app/vocabulary/Products.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::store {

/// The store's screen.
class StoreMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(TABS, CHIP = 0, TESSEL_MONEY = 1, PREMIUM_FEATURE = 2, EXCLUSIVE_OFFER = 3);

    struct Args {
        explicit Args(STORE_PATHS path) : Args(path, TABS::EXCLUSIVE_OFFER) {}
        Args(STORE_PATHS path, QString infoText) : Tab(TABS::CHIP), Path(path), InfoText(std::move(infoText)) {}
        Args(STORE_PATHS path, TABS tab) : Tab(tab), Path(path) {}
        Args(STORE_PATHS path, PRODUCT_TYPES premiumFeature)
            : Tab(TABS::PREMIUM_FEATURE), PremiumFeature(premiumFeature), Path(path) {}

        TABS Tab;
        std::optional<PRODUCT_TYPES> PremiumFeature;
        STORE_PATHS Path;
        /// A banner above the chip cards, as markup.
        QString InfoText;
    };

    static void OpenStore(STORE_PATHS path, TABS tab);

    TABS CurrentTab() const { return currentTab; }

protected:
    void OnBeforeShow(Answer onComplete, const std::any& param) override;

private:
    TABS currentTab = TABS::CHIP;
};

}  // namespace tessel::store
