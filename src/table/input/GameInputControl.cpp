/*
 * Polls the pointer once a frame and turns it into press, hold and release calls for the derived
 * class, which decides what they do. OnClickDown's answer becomes isClickInProgress, and without
 * it neither OnClick nor OnClickUp follows. Table events are heard only between activation and
 * deactivation, and the play of a held card ends the press.
 */
#include "table/input/GameInputControl.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/system/Clock.h"
#include "protocol/table/TurnMessages.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
namespace {

const QString toastId = "GAMEPLAY_INPUT";

}  // namespace

GamePlayControl* GameInputControl::GamePlayControl() {
    return GameManager::GamePlayControl();
}

TurnBasedGame* GameInputControl::Game() {
    // The qualifier is needed, as the plain name would find this class's own GamePlayControl
    // method.
    return tessel::GamePlayControl::CurrentGame();
}

void GameInputControl::OnActivated() {
    ResetClick(true);
    doesShowedYourTurnNotification = false;
    SFSObserver& hub = SFSObserver::Instance();
    // First, so that the finger lets go of a card before the table moves it.
    listening.AddToFirst(hub.OnPlayCard, this, &GameInputControl::OnPlayCard);
    listening.Add(hub.OnStartNewRound, this, &GameInputControl::OnStartNewRound);
}

void GameInputControl::OnDeactivated() {
    listening.Clear();
    InGameNotification::RemoveNotificationByUniqeId(toastId);
}

void GameInputControl::OnFrame() {
    if (!Game()) return;
    if (Pointer::WasPressed()) {
        // A second press during a running one is ignored.
        if (!isClickInProgress) isClickInProgress = OnClickDown(Pointer::Position());
    } else if (isClickInProgress && Pointer::IsHeld()) {
        OnClick(Pointer::Position());
    } else if (isClickInProgress) {
        isClickInProgress = false;
        OnClickUp(Pointer::Position());
    }
}

CardActor* GameInputControl::GetCard(QVector2D position, QList<SceneNode*>* hits) {
    const QList<SceneNode*> touched = Pointer::HitsAt(position);
    if (hits) *hits = touched;
    // Only the front node counts: a card beneath something else gives null, and so does an empty
    // spot.
    return qobject_cast<CardActor*>(touched.value(0));
}

QVector2D GameInputControl::GetMousePosAccordingToScreenCenterPoint(QVector2D position) {
    return Stage::Current().ScreenToCanvas(position);
}

void GameInputControl::Follow(CardActor* card, QVector2D target) {
    // At 4 ms a frame the share is 0.64. From 6.25 ms on it is 1, where the clamp keeps the card
    // from overshooting.
    const float share = std::clamp(Clock::DeltaSeconds() * positionSpeed, 0.f, 1.f);
    card->SetPosition(card->Position() + (target - card->Position()) * share);
    card->SetScale(card->Scale() + (QVector2D(mouseFollowScale, mouseFollowScale) - card->Scale()) * share);
}

void GameInputControl::AddHoldingCard(CardActor* card) {
    card->KillSequence();
    holdingCards.append(card);
}

void GameInputControl::ResetClick(bool resetAll) {
    isDragging = isClickInProgress = false;
    holdingCards.clear();
    if (resetAll) previousSelectedCard = nullptr;
}

void GameInputControl::ResetHoldingCard(const std::vector<int>& playedCards) {
    const auto wasPlayed = [&](const CardActor* card) { return std::ranges::count(playedCards, card->Id()) > 0; };
    // Plays of cards that are not held leave a drag going.
    if (std::ranges::any_of(holdingCards, wasPlayed)) ResetClick(true);
}

void GameInputControl::OnPlayCard(const BaseOfPlayCardViewModel& e) {
    ResetHoldingCard({e.cardId});
}

QString GameInputControl::GetNotificationKey(int state) {
    if (state != NotificationStates::CLICK_CARD || Game()->IsMyTurn()) return {};
    // Reached only outside the player's turn, so a tap during it does not use up the round's one
    // toast.
    if (std::exchange(doesShowedYourTurnNotification, true)) return {};
    return Game()->IsSpectator() ? "SPECTATOR_CANT_PLAY" : "NOT_YOUR_TURN";
}

void GameInputControl::ShowNotification(const QString& key) const {
    // After a play at second 10, toasts stay away until second 14.
    if (key.isEmpty() || Clock::GameSeconds() < lastPlayCardSendTime + notificationShowInterval) return;
    InGameNotification::AddWithLocalization(key, toastId);
}

}  // namespace tessel
