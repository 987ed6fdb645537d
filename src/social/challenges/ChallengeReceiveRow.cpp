/*
 * Fills a row from a public invitation and sends the player's answer to it. The row doesn't remove
 * itself on an answer; its list does that.
 */
#include "social/challenges/ChallengeReceiveRow.h"

#include "app/localization/Localization.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::social {

void ChallengeReceiveRow::OnCreated() {
    acceptButton->OnClick.AddListener(this, &ChallengeReceiveRow::OnAcceptClicked);
    rejectButton->OnClick.AddListener(this, &ChallengeReceiveRow::OnRejectClicked);
}

// The invitation must not be null, as its fields are read at once.
void ChallengeReceiveRow::SetChallenge(const Challenge& shown) {
    challenge = shown;
    userName->SetText(challenge->userName);
    // The enum's number picks the text: a value of 2 asks for GAME_TYPE_2.
    const QString key = QString("GAME_TYPE_%1").arg(int(challenge->gameType));
    // The case follows the current culture, as in Turkish, where i becomes İ.
    gameType->SetText(Localization::Culture().toUpper(Localization::GetText(key)));
    rewardAmount->SetText(ProductStringUtils::ChipToString(challenge->betAmount));
    level->SetText(QString::number(challenge->userLevel));
    photo->SetArgs(challenge->userPhoto, std::nullopt, challenge->userBadge, "Badge");
}

void ChallengeReceiveRow::OnAcceptClicked() {
    if (challenge) AcceptChallengeRequest(*challenge).Send();
}

// An id of 0 counts as no challenger, so nothing is sent.
void ChallengeReceiveRow::OnRejectClicked() {
    // The echo removes the row, so the id is taken first.
    if (const int challengerDbId = challenge ? challenge->challengerDbId : 0)
        RejectChallengeRequest(challengerDbId).Send();
}

}  // namespace tessel::social
