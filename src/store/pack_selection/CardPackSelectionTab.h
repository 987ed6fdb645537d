/*
 * Declares a page that serves as the data source of its own list, with the packs held only while
 * it is shown.
 */
#pragma once

#include "store/pack_selection/CardPackSelectionItem.h"
#include "ui/lists/PerformedItemList.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::store {

/// The page that lists the card or tile packs of the game on the table.
class CardPackSelectionTab : public UITabItem, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(cardPackTemplate);
    SCENE_REF(PerformedItemList, performedItemList);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    SCENE_REF(QQuickItem, defaultPopoverPosition);

public:
    int ItemCount() const override { return int(cardPacks.size()); }
    QQuickItem* GetItem(int index) override;
    void LoadItem() override {}

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SelectCardPack(const CardPackSelectionItem& item);
    // Runs after a failed change as well as a successful one, so the player can choose again.
    void OnCardDeckProgressComplete() { performedItemList->SetInteractable(true); }

    // Runs parallel to cardPacks by index; an entry is null until its item is made, or once that
    // is destroyed.
    QList<QPointer<CardPackSelectionItem>> items;
    std::vector<CardPackPtr> cardPacks;
};

}  // namespace tessel::store
