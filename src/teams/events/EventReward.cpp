/*
 * Puts products into prize cells. SetItem stores a product with its icon's address and name, and
 * TrySetIcon hands those to the icon later, when a row's pop-up opens.
 */
#include "teams/events/EventReward.h"

namespace tessel::teams {

void EventReward::SetItem(const ProductItem* item, const QString& url, const QString& name) {
    itemObject->setVisible(item != nullptr);
    if (!item) return;
    prodItem = *item;
    valueText->SetText(item->ToStringProductValue(true, false, true, {}));
    iconUrl = url;
    iconName = name;
}

void EventReward::TrySetIcon() {
    if (adaptiveIcon) adaptiveIcon->SetIcon(iconUrl, iconName);
}

// No layout means that a cell of either multiplicity fits.
void FillRewards(const QList<EventReward*>& cells, const std::vector<ProductItem>& products,
                 std::optional<RewardMultiplicity> layout, const QString& iconUrl) {
    // A cell still visible from an earlier fill would fail the IsShown test below and be skipped.
    for (EventReward* cell : cells) cell->SetItem(nullptr);
    for (const ProductItem& product : products) {
        for (EventReward* cell : cells) {
            const bool fits = !layout || cell->RewardType() == *layout;
            if (fits && cell->ProductType() == product.ProductType() && !cell->IsShown()) {
                cell->SetItem(&product, iconUrl, "Badge");
                break;
            }
        }
    }
}

}  // namespace tessel::teams
