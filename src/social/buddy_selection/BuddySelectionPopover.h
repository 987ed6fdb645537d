#pragma once

#include <map>

#include "social/buddy_selection/BuddySelectionItem.h"
#include "ui/lists/PerformedItemList.h"

namespace tessel {
class BuddyAddRemoveViewModel;
class BuddyOnlineStateChangeViewModel;
}  // namespace tessel

namespace tessel::social {

/// A list of the player's buddies, online ones first, from which the opener's callback gets the one picked.
class BuddySelectionPopover : public SceneNode, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemTemplate);
    /// By BUDDY_SELECTION_STATE.
    SCENE_REF(UIUpdaterByState, buddyStateUpdater);
    SCENE_REF(PerformedItemList, performedItemList);

public:
    NESTED_ENUM(BUDDY_SELECTION_STATE, NO_BUDDY = 0, BUDDIES = 1);

    const BuddySelectionItem::OnSelected& OnSelected() const { return onSelected; }
    void SetOnSelected(BuddySelectionItem::OnSelected callback) { onSelected = std::move(callback); }

    int ItemCount() const override { return int(sortedItemList.size()); }
    QQuickItem* GetItem(int index) override;
    void LoadItem() override {}

protected:
    void OnCreated() override { performedItemList->SetHandler(this); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void UpdateAndSortItems();
    /// The list readies itself after its parent, so it is filled a frame later.
    Routine FillSoon();
    void OnBuddyRemove(const BuddyAddRemoveViewModel& change);
    void OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change);

    std::map<int, QPointer<BuddySelectionItem>> items;
    std::vector<std::shared_ptr<TesselBuddy>> sortedItemList;
    BuddySelectionItem::OnSelected onSelected;
    Subscriptions listening;
};

}  // namespace tessel::social
