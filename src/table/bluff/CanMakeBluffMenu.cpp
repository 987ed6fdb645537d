/*
 * Holds the face-down choice, which goes back to off at each show. Plays asked about while the
 * menu is on screen are counted in Preferences, and once ten are stored UpdateView shows no more
 * tooltips.
 */
#include "table/bluff/CanMakeBluffMenu.h"

#include "platform/system/Preferences.h"

namespace tessel {

void CanMakeBluffMenu::OnCreated() {
    switchBtn->OnClick.AddListener(this, &CanMakeBluffMenu::OnStateChange);
}

bool CanMakeBluffMenu::IsMakeBluff() {
    if (!IsOnScreen()) return false;
    const int plays = Preferences::GetInt(CountKey);
    if (plays < CountMax) Preferences::SetInt(CountKey, plays + 1);
    return isBluff;
}

void CanMakeBluffMenu::UpdateView(bool isBluffing) {
    SetIsBluff(isBluffing);
    OnViewUpdated.Execute(isBluff);
    if (Preferences::GetInt(CountKey) >= CountMax) return;

    // The tip is about the choice that a tap would make.
    (isBluff ? bluffTooltip : cleanTooltip)->Hide();
    (isBluff ? cleanTooltip : bluffTooltip)->Show();
}

}  // namespace tessel
