/*
 * Remembers the chosen buddy source, passes every pick in range to the listeners, even a repeated
 * one, and closes the popover only when the pick is new.
 */
#include "social/buddies/BuddiesFilter.h"

namespace tessel::social {

void BuddiesFilter::OnShow() {
    // Set before listening, so that restoring the choice does not count as a pick.
    friendTypeToggleGroup->SetSelectedIndex(int(lastChosenFilterType));
    friendTypeToggleGroup->OnValueChangeEvent.AddListener(this, &BuddiesFilter::OnFilterChange);
}

void BuddiesFilter::OnFilterChange(int friendType) {
    if (friendType < 0 || friendType > int(BUDDY_SOURCES::MATCHES)) return;
    const bool isChanged = friendType != int(lastChosenFilterType);
    lastChosenFilterType = BUDDY_SOURCES(friendType);
    OnFilterChangeEvent.Execute(friendType);
    if (isChanged) Hide();
}

}  // namespace tessel::social
