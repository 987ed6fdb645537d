/*
 * Shows the tooltips at the first opening, then stores a flag that skips them later.
 */
#include "table/bluff/ResponseBluffMenu.h"

#include "platform/system/Preferences.h"

namespace tessel {

void ResponseBluffMenu::OnShow() {
    if (Preferences::GetInt(ResponseKey) != 0) return;
    for (UITooltip* tooltip : tooltips) tooltip->Show();
    Preferences::SetInt(ResponseKey, 1);
}

}  // namespace tessel
