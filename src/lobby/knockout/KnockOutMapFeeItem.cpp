/*
 * Keeps one fee's selected flag, sprite and underlying toggle in step, so the three cannot drift
 * apart.
 */
#include "lobby/knockout/KnockOutMapFeeItem.h"

#include "app/audio/AudioManager.h"

namespace tessel::lobby {

void KnockOutMapFeeItem::SetIsSelected(bool selected, bool withSound) {
    if (selected && withSound) AudioManager::Play(SOUNDS::BUTTON_CLICK);
    isSelected = selected;
    image->SetSprite(selected ? selectedSprite : defaultSprite);
    // Set without notifying, so that marking the item raises no second change event.
    SetIsOnWithoutNotify(selected);
}

}  // namespace tessel::lobby
