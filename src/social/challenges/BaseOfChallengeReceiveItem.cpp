/*
 * Runs the life of an invitation card: Show fills it, slides it in and starts a countdown, and a
 * button or the end of that countdown sends the answer and hides it. The stored challenge marks
 * the card as open to an answer, and hiding clears it. The same card is reused for later
 * invitations, so each step has to leave it ready for another Show.
 */
#include "social/challenges/BaseOfChallengeReceiveItem.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::social {

namespace {

constexpr float slideSeconds = 0.3f;
constexpr double tickMs = 1000;

}  // namespace

void BaseOfChallengeReceiveItem::OnCreated() {
    acceptButton->OnClick.AddListener(this, &BaseOfChallengeReceiveItem::OnAcceptBtnClicked);
    rejectButton->OnClick.AddListener(this, &BaseOfChallengeReceiveItem::OnRejectBtnClicked);
    // Running out of time takes the same path as the reject button, so the refusal is sent and the
    // card slides out.
    challengeTimer = std::make_unique<Timer>(
        0, 0, [this](Timer&) { OnTick(); }, [this](Timer&) { OnRejectBtnClicked(); });
    challengeTimer->SetElapsedInterval(tickMs);
}

void BaseOfChallengeReceiveItem::OnActivated() {
    // Activation puts the card at its hidden place, from where Show's slide starts.
    Scene::SetPosition(this, {Scene::Position(this).x(), hidePosition});
}

void BaseOfChallengeReceiveItem::Show(float onScreenTime, const Challenge& shown) {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    // Must come before the new challenge is stored. A slide-out still under way ends in
    // CompleteHide, which would switch the card off and clear that challenge.
    movement.Complete();
    SetActive(true);
    challenge = shown;
    isHiding = false;

    userName->SetText(challenge->userName);
    if (rewardAmount) rewardAmount->SetText(ProductStringUtils::ChipToString(challenge->betAmount));
    if (potReward) potReward->SetText(ProductStringUtils::ChipToString(challenge->potReward));
    if (gameType) {
        const QString key = QString("GAME_TYPE_%1").arg(int(challenge->gameType));
        gameType->SetText(Localization::Culture().toUpper(Localization::GetText(key)));
    }
    if (endingPoint) {
        // Any finish type other than SCORE is worded as a number of rounds.
        const bool byRounds = challenge->gameFinishType != GAME_FINISH_TYPE::SCORE;
        endingPoint->SetText(byRounds
                                 ? Localization::GetText("CHALLENGE.RECEIVE.TARGET_ROUND", {challenge->roundCount})
                                 : Localization::GetText("CHALLENGE.RECEIVE.TARGET_SCORE", {challenge->finishMax}));
    }
    photo->SetArgs(challenge->userPhoto, std::nullopt, challenge->userBadge, "Badge");

    movement = Tweens::MoveY(this, showPosition, slideSeconds);
    challengeTimer->Stop();
    // Seconds in, milliseconds out: 12.5 becomes 12500.
    challengeTimer->Start(onScreenTime * 1000.0);
}

void BaseOfChallengeReceiveItem::OnTick() {
    // Rounded up, so 4200 ms reads as 5 and the label doesn't reach 0 while time is left.
    const int seconds = int(std::ceil(challengeTimer->CurrentTime() / 1000.0));
    timerText->SetText(rejectText + " (" + QString::number(seconds) + ")");
}

void BaseOfChallengeReceiveItem::OnAcceptBtnClicked() {
    if (!challenge || isHiding) return;
    // The loading overlay opens only for a request that went out.
    AcceptChallengeRequest(*challenge).Send();
    // Hiding drops the challenge, so the request is built and sent first.
    Hide(true);
}

void BaseOfChallengeReceiveItem::OnRejectBtnClicked() {
    if (!challenge || isHiding) return;
    // Hide(false) clears the challenge at once, so the id is copied before it.
    const int challengerDbId = challenge->challengerDbId;
    Hide(false);
    RejectChallengeRequest(challengerDbId).Send();
}

void BaseOfChallengeReceiveItem::Hide(bool isImmediately) {
    challengeTimer->Stop();
    if (isImmediately) {
        // CompleteHide sets the final position itself, so the slide need not run to its end.
        movement.Kill();
        CompleteHide();
        return;
    }
    isHiding = true;
    movement.Complete();
    movement = Tweens::MoveY(this, hidePosition, slideSeconds).OnComplete(Guarded(this, [this] { CompleteHide(); }));
    // Cleared before the slide ends, so ShownChallenge() is already empty while the card is
    // leaving.
    challenge.reset();
}

void BaseOfChallengeReceiveItem::CompleteHide() {
    SetActive(false);
    Scene::SetPosition(this, {Scene::Position(this).x(), hidePosition});
    challenge.reset();
    isHiding = false;
}

}  // namespace tessel::social
