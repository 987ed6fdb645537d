/*
 * Hides the item on each activation and shows it only while its key is unset.
 */
#include "ui/interaction/AutoShowItem.h"

#include "app/utils/PlayerPrefsUtils.h"

namespace tessel {

void AutoShowItem::OnActivated() {
    item->Hide();
    if (PlayerPrefsUtils::GetBool(playerPrefsKey, false)) return;
    PlayerPrefsUtils::SetBool(playerPrefsKey, true);
    item->Show();
}

}  // namespace tessel
