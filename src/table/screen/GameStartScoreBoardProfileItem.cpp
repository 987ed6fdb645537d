#include "table/screen/GameStartScoreBoardProfileItem.h"

#include "app/localization/Localization.h"
#include "table/seats/PlayerActor.h"

namespace tessel {

void GameStartScoreBoardProfileItem::PlayerUpdate() {
    BaseOfScoreBoardProfileItem::PlayerUpdate();
    const PlayerActor* seat = Player();
    if (!seat) return;
    SetIsTaken(seat->IsRealPlayer());
    // The name would give away whom the seat's blur hides.
    nameText->SetText(seat->HideProfile() ? Localization::GetText("GAME_START.SEATED") : seat->PlayerName());
}

}  // namespace tessel
