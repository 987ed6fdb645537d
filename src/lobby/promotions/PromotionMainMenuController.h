#pragma once

#include "lobby/promotions/ShowCases.h"

namespace tessel::store {
struct PurchaseCompleteArgs;
}

namespace tessel::lobby {

/// Keeps the lobby's banners in step with the store, and shows them in turn. The offers' pop-ups are its children.
class PromotionMainMenuController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, parentOfHighlight);

public:
    /// Drops the offers that have ended, and brings in what is new.
    void RefreshProducts();
    void ShowHighlights();
    /// Null when the product has no banner.
    PromotionItem* GetPromotionItemOnScreen(const ProductViewModel& product) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    using ShowCase = std::shared_ptr<ShowCaseBaseItem>;

    void OnPurchaseComplete(const store::PurchaseCompleteArgs& purchase);
    void RemoveEndedOffers();
    std::vector<ShowCase> Candidates();
    ShowCaseBaseItem* FindOnScreen(const QString& assetName) const;
    Routine LoadShowCases();
    Routine Rotate();

    std::vector<ShowCase> casesOnScreen;
    std::weak_ptr<ShowCaseBaseItem> current;
    Subscriptions listening;
    RoutineHandle loading;
    RoutineHandle rotation;
};

}  // namespace tessel::lobby
