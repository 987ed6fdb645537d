/*
 * Tells taps from drags and decides which of them play a card. A press puts the card into
 * holdingCards, movement beyond the threshold makes it a drag, and the release either plays the
 * card or leaves it lifted as previousSelectedCard. That pointer outlives the press, so a second
 * tap on the same card can play it.
 */
#include "table/input/CardBaseInputControl.h"

#include "platform/scene/Stage.h"
#include "platform/system/Clock.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
namespace {

/// As shares of the screen's height. A partner's open hand lies just above the middle, so its throw is short.
constexpr float throwUpward = 0.2f;
constexpr float throwDownward = 0.05f;

}  // namespace

void CardBaseInputControl::ResetClick(bool resetAll) {
    // A tap stores no index, so one left from an earlier drag would move the next tapped card to
    // the wrong place.
    previousSiblingIndex.reset();
    GameInputControl::ResetClick(resetAll);
}

bool CardBaseInputControl::ContinueToClick(CardActor* card) {
    const bool isMyMove = Game()->IsMoveAllowed(TurnBasedGameMoves::PLAY_CARD);
    if (isMyMove && card->CanPlay) return true;
    // On the player's own turn no toast explains a dimmed card, so the card itself declines.
    if (isMyMove) card->Refuse();
    ShowNotification(NotificationStates::CLICK_CARD);
    return false;
}

bool CardBaseInputControl::OnClickDown(QVector2D position) {
    CardActor* card = GetCard(position);
    const bool isTaken = card && ContinueToClick(card);
    if (isTaken) {
        holdingCards.append(card);
        firstClickPosition = position;
    }
    // A press on the lifted card keeps it lifted, as OnClickUp compares against it to recognize
    // the second tap.
    if (previousSelectedCard && (!isTaken || card != previousSelectedCard)) {
        std::exchange(previousSelectedCard, nullptr)->SetIsCardSelectedForPlay(false);
    }
    return isTaken;
}

void CardBaseInputControl::OnClick(QVector2D position) {
    CardActor* card = CurrentSelectedCard();
    if (!card) return;
    if (!isDragging && firstClickPosition.distanceToPoint(position) > cardDraggingTreshould) {
        isDragging = true;
        // Read before SetAsLastSibling, which changes the index.
        previousSiblingIndex = Scene::SiblingIndex(card);
        card->KillSequence();
        card->SetAsLastSibling();
    }
    if (isDragging) Follow(card, GetMousePosAccordingToScreenCenterPoint(position) + QVector2D(mouseOffset));
}

void CardBaseInputControl::OnClickUp(QVector2D position) {
    CardActor* card = CurrentSelectedCard();
    if (!card) return;
    const bool isPlayed = isDragging ? IsThrow(position) : card == previousSelectedCard;
    // Asked again here because the turn may have ended since the press.
    if (isPlayed && Game()->IsMoveAllowed(TurnBasedGameMoves::PLAY_CARD)) {
        PlayDealCard();
    } else {
        card->SetIsCardSelectedForPlay(true);
        previousSelectedCard = card;
        if (previousSiblingIndex) Scene::SetSiblingIndex(card, *previousSiblingIndex);
    }
    // Comes last, since PlayDealCard needs the held card and the restore needs the index; false
    // keeps the lifted card.
    ResetClick(false);
}

bool CardBaseInputControl::IsThrow(QVector2D releasedAt) const {
    return IsThrow(firstClickPosition.y(), releasedAt.y(), Stage::Current().ScreenSize().y());
}

bool CardBaseInputControl::IsThrow(float pressedY, float releasedY, float screenHeight) {
    // On a screen 1000 high, a press at 200 released at 450 gives 0.25 and plays, while 380 gives
    // 0.18 and does not. From 700, a release at 640 gives -0.06 and plays.
    const float rise = (releasedY - pressedY) / screenHeight;
    // A press right on the middle belongs to neither half, and throws nothing.
    if (pressedY > screenHeight / 2) return rise < -throwDownward;
    if (pressedY < screenHeight / 2) return rise > throwUpward;
    return false;
}

void CardBaseInputControl::PlayDealCard() {
    lastPlayCardSendTime = Clock::GameSeconds();
    Game()->PlayCard(CurrentSelectedCard()->Id());
}

}  // namespace tessel
