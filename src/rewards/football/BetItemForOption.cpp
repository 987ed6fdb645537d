/*
 * Fills one bet button and picks its look from the match state and whether the player has bet on
 * it.
 */
#include "rewards/football/BetItemForOption.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"

namespace tessel::rewards {

namespace {

// A value outside the three outcomes falls through the switch and gives an empty text.
QString CodeOf(FOOTBALL_BET_TYPE type) {
    switch (type) {
        case FOOTBALL_BET_TYPE::HOME: return "1";
        case FOOTBALL_BET_TYPE::DRAW: return "X";
        case FOOTBALL_BET_TYPE::AWAY: return "2";
    }
    return {};
}

}  // namespace

void BetItemForOption::SetData(FOOTBALL_BET_TYPE betCode, MATCH_STATE state, float odd, qint64 chip, bool isPlayed) {
    betCodeText->SetText(CodeOf(betCode));
    oddText->SetText(Localization::Culture().toString(double(odd), 'f', 2));
    chipText->SetText(StringUtils::ToDotNumber(chip));
    Scene::SetActive(bottomSideGO, chip > 0);
    // Must be stored before SetState, which reads it to choose between the betted and plain looks.
    isPlayedBet = isPlayed;
    SetState(state);
}

void BetItemForOption::SetState(MATCH_STATE state) {
    const bool isClosed = state == MATCH_STATE::PLAYING;
    // Closed wins over betted: a played bet in a PLAYING match shows DISABLED.
    const LOOKS shown = isClosed ? LOOKS::DISABLED : isPlayedBet ? LOOKS::BETTED : LOOKS::NOT_BETTED;
    SetLooks(int(shown));
    // The order must follow the LOOKS values, as the look is the index: BETTED is 1 and picks
    // bettedSprite.
    const std::array faces{notBettedSprite, bettedSprite, disableSprite};
    background->SetSprite(Sprite(faces[int(shown)]));
    button->SetInteractable(!isClosed);
}

}  // namespace tessel::rewards
