/*
 * Fills the picker from the account's buddies and keeps it current while it is open. Each
 * activation starts from empty lists, subscribes to buddy events and sorts, and the list widget
 * then asks GetItem for rows by index. Rows are cached by DbId, so a new order reuses them instead
 * of building them again.
 */
#include "social/buddy_selection/BuddySelectionPopover.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel::social {

void BuddySelectionPopover::OnActivated() {
    sortedItemList.clear();
    items.clear();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyAdd, this, &BuddySelectionPopover::UpdateAndSortItems);
    listening.Add(hub.OnBuddyRemove, this, &BuddySelectionPopover::OnBuddyRemove);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &BuddySelectionPopover::OnBuddyOnlineStateChanged);
    UpdateAndSortItems();
    StartCoroutine(FillSoon());
}

Routine BuddySelectionPopover::FillSoon() {
    co_await NextFrame();
    performedItemList->Refresh();
}

void BuddySelectionPopover::OnDeactivated() {
    // While the application quits, the widgets used below may already be gone.
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    // A callback serves one opening, so the opener must set it again for the next.
    onSelected = nullptr;
    items.clear();
    // Only the reference goes: the account keeps its buddies.
    sortedItemList.clear();
    performedItemList->Clear();
}

void BuddySelectionPopover::UpdateAndSortItems() {
    // Online buddies go first in the account's own list, which other screens then show in that order too.
    std::vector<std::shared_ptr<TesselBuddy>>& buddies = GameManager::Account()->Buddies();
    // Stable, so order within each group holds: A offline, B online, C online becomes B, C, A.
    std::ranges::stable_partition(buddies, [](const auto& buddy) { return buddy->IsOnline(); });
    sortedItemList = buddies;
    performedItemList->Refresh();
    buddyStateUpdater->SetForceState(sortedItemList.empty() ? BUDDY_SELECTION_STATE::NO_BUDDY
                                                            : BUDDY_SELECTION_STATE::BUDDIES);
}

QQuickItem* BuddySelectionPopover::GetItem(int index) {
    if (index < 0 || index >= int(sortedItemList.size())) return nullptr;
    const auto& buddy = sortedItemList[index];
    // The first ask inserts a null pointer under this id, and a destroyed row reads as null too.
    // Both lead to a new row below.
    QPointer<BuddySelectionItem>& row = items[buddy->DbId()];
    if (!row) {
        row = Instantiate<BuddySelectionItem>(itemTemplate, performedItemList->Content());
        // The row gets its own copy of the callback, so a later SetOnSelected doesn't reach rows
        // already made.
        row->SetArg(buddy, onSelected);
    }
    return row;
}

void BuddySelectionPopover::OnBuddyRemove(const BuddyAddRemoveViewModel& change) {
    if (!change.TesselBuddy()) return;
    const auto row = items.find(change.TesselBuddy()->DbId());
    if (row == items.end()) return;
    // Through the list, which holds the row too.
    if (row->second) performedItemList->Remove(row->second);
    items.erase(row);
}

void BuddySelectionPopover::OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change) {
    if (!change.TesselBuddy()) return;
    const auto row = items.find(change.TesselBuddy()->DbId());
    // GetItem returns a cached row without refilling it, so its online mark must be changed here
    // before the new sorting.
    if (row != items.end() && row->second) row->second->SetIsOnline(change.TesselBuddy()->IsOnline());
    UpdateAndSortItems();
}

}  // namespace tessel::social
