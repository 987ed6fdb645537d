/*
 * Fills in what the base card leaves open about the challenger: whether a buddy sent the
 * invitation, and the level as text.
 */
#include "social/challenges/PublicChallengeReceiveItem.h"

#include "protocol/buddies/BuddyVariableUtils.h"

namespace tessel::social {

void PublicChallengeReceiveItem::Show(float onScreenTime, const Challenge& shown) {
    BaseOfChallengeReceiveItem::Show(onScreenTime, shown);
    SetIsFromBuddy(BuddyVariableUtils::IsBuddy(shown->challengerDbId));
    level->SetText(QString::number(shown->userLevel));
}

}  // namespace tessel::social
