/*
 * Extends the base invitation card with the game's icon, the jackpot icon and a text for the pot's
 * target. The base Show runs first, then the game type is mapped to its main type, which picks the
 * jackpot icon and the text.
 */
#include "social/challenges/PrivateChallengeReceiveItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "table/game/GamePlayControl.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::social {

void PrivateChallengeReceiveItem::OnActivated() {
    BaseOfChallengeReceiveItem::OnActivated();
    SetRejectText(Localization::GetText("CHALLENGE.RECEIVE.REJECT"));
}

void PrivateChallengeReceiveItem::Show(float onScreenTime, const Challenge& shown) {
    BaseOfChallengeReceiveItem::Show(onScreenTime, shown);
    const MAIN_GAME_TYPES mainType = GamePlayControl::GetMainTypeByGame(shown->gameType);
    // Without the shared sprites both icons keep their earlier pictures, but the text is still
    // set.
    if (const UICommonSprites* sprites = GameManager::UiCommonSprites()) {
        gameTypeIcon->SetSprite(sprites->GetGameTypeIcon(shown->gameType));
        jackpotIcon->SetSprite(sprites->GetJackpotIcon(mainType));
    }
    // Main types other than PISTI and OKEY share the general key.
    const QString key = mainType == MAIN_GAME_TYPES::PISTI  ? "TARGET_POT_SCORE_PISTI"
                        : mainType == MAIN_GAME_TYPES::OKEY ? "TARGET_POT_SCORE_OKEY"
                                                            : "TARGET_POT_SCORE";
    jackpotTrick->SetKeyAndParams(key, {shown->potTrick});
}

}  // namespace tessel::social
