/*
 * Fills a row from one buddy and, on a press, hands that buddy to the callback given with it.
 */
#include "social/buddy_selection/BuddySelectionItem.h"

namespace tessel::social {

void BuddySelectionItem::SetArg(const std::shared_ptr<TesselBuddy>& shown, OnSelected selected) {
    buddy = shown;
    onSelected = std::move(selected);
    nameText->SetText(buddy->Name());
    levelText->SetText(QString::number(buddy->Level()));
    photo->SetArgs(buddy->ProfilePhoto(), buddy->DbId(), buddy->DisplayBadge(), "Badge");
    SetIsOnline(buddy->IsOnline());
}

void BuddySelectionItem::SelectBtnClicked() {
    // Both are empty before SetArg, and a caller may pass no callback.
    if (onSelected && buddy) onSelected(buddy);
}

}  // namespace tessel::social
