#pragma once

#include "store/cards/StorePremiumFeatureItem.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::store {

/// The features that the store sells for tessel money, one row each.
class StorePremiumFeaturesTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, itemParent);
    SCENE_REF(ScrollView, scrollView);
    SCENE_REF(UIUpdaterByState, uiUpdater);

public:
    /// The row that opens whenever the page is shown.
    std::optional<PRODUCT_TYPES> OpenPremiumFeature;

protected:
    void OnCreated() override;
    void OnShow() override;

private:
    enum class UI_STATES { NO_ITEM, READY };

    Routine BringIntoView(StorePremiumFeatureItem* row);

    QList<StorePremiumFeatureItem*> featureItems;
};

}  // namespace tessel::store
