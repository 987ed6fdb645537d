/*
 * Turns a new deal into card moves, in one way for each game. The base Deal stores the starting
 * point and clears the ready flag, so each override calls it first. Batak and Pisti then hand Run
 * a coroutine that raises the flag at its end, while Okey finishes within the call. In those two
 * the player's own cards come from the deal deck and are uncovered one by one, whereas the other
 * seats get backs from getCard that are deactivated on landing. An immediate deal skips the waits
 * and those backs.
 */
#include "table/cards/CardDealer.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "platform/system/Random.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/PistiInspectorElements.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
namespace {

constexpr double betweenBatakCards = 0.01;
constexpr float digInFlightSeconds = 0.4f;
constexpr int packSize = 52;
/// What remains after the dig-in cards, or after Pisti's first ground cards.
constexpr int packLessFour = 48;
constexpr int pistiHandSize = 4;

}  // namespace

void CardDealer::Deal(QVector2D position, bool) {
    dealPosition = position;
    isDealCardReady = false;
}

void CardDealer::Reset() {
    dealSequence.Stop();
    isDealCardReady = false;
}

void CardDealer::Run(Routine sequence) {
    // The game's coroutine owner runs the sequence, but the handle stays here, so that Reset and
    // the destructor can stop it.
    GameManager::GamePlayControl()->gameCoroutines->StartCoroutine(std::move(sequence), dealSequence);
}

void CardDealer::DealOwnCard(CardActor* card, CardActors& notDealt, bool isImmediately) {
    card->SetIsOnScreen(true);
    // The list shrinks by one with each call, which tells Sort what is still to come.
    notDealt.removeOne(card);
    deal.Sort(notDealt, {}, isImmediately);
}

void BatakCardDealer::Deal(QVector2D position, bool isImmediately) {
    CardDealer::Deal(position, isImmediately);
    if (!isImmediately) AudioManager::Play(SOUNDS::CARD_SPLITTING);
    Run(DealRound(isImmediately));
}

Routine BatakCardDealer::DealRound(bool isImmediately) {
    // The hand is read only after the dig-in cards have been laid.
    co_await LayDigInCards(isImmediately);

    const CardActors hand = deal.Items();
    CardActors notDealt = hand;
    const bool isSpectator = hand.isEmpty();
    const qsizetype seats = std::max<qsizetype>(players.size(), 1);
    // A spectator has no hand to measure, so the count comes from the pack: four seats give 52 / 4
    // = 13 rounds, three give 48 / 3 = 16. The minimum of one seat above avoids a division by
    // zero.
    const qsizetype cardCount = isSpectator ? (seats == 3 ? packLessFour : packSize) / seats : hand.size();
    for (qsizetype i = 0; i < cardCount; ++i) {
        if (!isSpectator) DealOwnCard(hand[i], notDealt, isImmediately);
        if (!isImmediately) co_await DealToOthers();
    }
    isDealCardReady = true;
}

Routine BatakCardDealer::LayDigInCards(bool isImmediately) {
    const CardActors cards = digIn.Items();
    for (CardActor* card : cards) {
        CardActor::MoveArgs step(*digInPlacement);
        step.animTime = isImmediately ? 0 : digInFlightSeconds;
        card->SetIsOnScreen(true);
        card->MoveCard(step);
        if (!isImmediately) co_await WaitSeconds(betweenBatakCards);
    }
}

Routine BatakCardDealer::DealToOthers() {
    co_await WaitSeconds(betweenBatakCards);
    // A copy, since the table's list may change while this routine waits between two cards.
    const QList<PlayerActor*> seats = players;
    for (const PlayerActor* player : seats) {
        if (player->IsItMe()) continue;
        CardActor::MoveArgs step(player->PlayCardPlacement()->Position(), QVector2D(0.5f, 0.5f), QVector3D(0, 0, 180));
        step.animTime = animTime;
        step.isDeactiveOnComplete = true;
        getCard(CardActor::CARD_BACK, dealPosition, QVector3D())->MoveCard(step);
        co_await WaitSeconds(betweenBatakCards);
    }
}

PistiCardDealer::PistiCardDealer(Callback setSiblings, Deck& groundCards, Deck& deal, PistiInspectorElements* elements,
                                 const QList<PlayerActor*>& players, GetCard getCard,
                                 std::function<int()> dealCardCount)
    : CardDealer(deal, players, std::move(getCard)),
      SetSiblings(std::move(setSiblings)),
      groundCards(groundCards),
      pistiInspectorElements(elements),
      dealCardCount(std::move(dealCardCount)) {}

int PistiCardDealer::GetRandomAngle(int lastAngle) {
    constexpr int MIN_ANGLE_CARD_PLAY = -15;
    constexpr int MAX_ANGLE_CARD_PLAY = 15;
    constexpr int MIN_ANGLE_DIFF_WITH_GROUND_CARDS = 7;

    const int angle = Random::Shared().Int(MIN_ANGLE_CARD_PLAY, MAX_ANGLE_CARD_PLAY);
    // The distance from the card below ends up at least 7 degrees. With lastAngle 5, a draw of 14
    // stands, 8 becomes 15, and an equal 5 becomes -2. The push may leave the drawing range: after
    // 10, a draw of 15 becomes 22.
    if (std::abs(lastAngle - angle) >= MIN_ANGLE_DIFF_WITH_GROUND_CARDS) return angle;
    return angle > lastAngle ? angle + MIN_ANGLE_DIFF_WITH_GROUND_CARDS : angle - MIN_ANGLE_DIFF_WITH_GROUND_CARDS;
}

void PistiCardDealer::SetDeckCount(int count) {
    deckCount = count;
    Scene::SetActive(pistiInspectorElements->deckCountGO, count > 0);
    pistiInspectorElements->deckCountText->SetText(QString::number(count));
}

void PistiCardDealer::Deal(QVector2D position, bool isImmediately) {
    CardDealer::Deal(position, isImmediately);
    // The flag is passed by value, so changing IsFirstDeal later does not affect a deal already
    // running.
    Run(DealRound(IsFirstDeal, isImmediately));
}

Routine PistiCardDealer::DealRound(bool dealGroundCards, bool isImmediately) {
    if (dealGroundCards) co_await DealGround(isImmediately);

    const QList<PlayerActor*> seats = players;
    for (PlayerActor* player : seats) {
        if (!isImmediately) AudioManager::Play(SOUNDS::PISTI_DEAL);
        if (player->IsItMe()) {
            co_await DealToMe(isImmediately);
        } else if (!isImmediately) {
            co_await DealToOther(player);
        }
    }
    // Replaces the running count with one worked out from the deals so far, which also covers
    // immediate deals, where the other seats' cards are not counted down. With four seats, a
    // dealCardCount of 1 gives 48 - 16 = 32, and 3 gives 0.
    SetDeckCount(packLessFour - dealCardCount() * int(seats.size()) * pistiHandSize);
    isDealCardReady = true;
}

Routine PistiCardDealer::DealGround(bool isImmediately) {
    if (!isImmediately) AudioManager::Play(SOUNDS::PISTI_DEAL);
    // At least 15 degrees from whatever can be drawn, so the first card keeps its drawn angle.
    int angle = 30;
    const CardActors cards = groundCards.Items();
    for (CardActor* card : cards) {
        angle = GetRandomAngle(angle);
        card->SetIsOnScreen(true);
        SetSiblings();

        CardActor::MoveArgs step(*pistiInspectorElements->groundPlacement);
        // The placement constructor fills position, scale and rotation, so ToRotation has a value
        // here.
        const float tilt = step.ToRotation->x();
        const bool isBack = card->Id() == CardActor::CARD_BACK;
        // A card with an unknown id lies face down: it is turned 180 degrees about y, and its tilt
        // about x changes sign with it.
        step.ToRotation = QVector3D(isBack ? -tilt : tilt, isBack ? 180 : 0, float(angle));
        step.animTime = isImmediately ? 0 : pistiInspectorElements->cardAnimationTime;
        card->MoveCard(step);
        SetDeckCount(deckCount - 1);
        if (!isImmediately) co_await WaitSeconds(pistiInspectorElements->animationWaitTime);
    }
}

Routine PistiCardDealer::DealToMe(bool isImmediately) {
    const CardActors hand = deal.Items();
    CardActors notDealt = hand;
    for (CardActor* card : hand) {
        SetSiblings();
        DealOwnCard(card, notDealt, isImmediately);
        SetDeckCount(deckCount - 1);
        if (!isImmediately) co_await WaitSeconds(pistiInspectorElements->animationWaitTime);
    }
}

Routine PistiCardDealer::DealToOther(PlayerActor* player) {
    const GamePlacement& tableDeck = *pistiInspectorElements->dealTableDeckPlacement;
    for (int i = 0; i < pistiHandSize; ++i) {
        CardActor* card = getCard(CardActor::CARD_BACK, tableDeck.Position(), QVector3D());
        // Puts the card at the deck's position, scale and rotation at once, so that the move below
        // starts from there.
        card->SetStartPlacement(tableDeck);
        card->SetAsLastSibling();

        CardActor::MoveArgs step(*player->PlayCardPlacement());
        step.animTime = pistiInspectorElements->cardAnimationTime;
        step.fadeoutAlpha = 0.1f;
        // Nearly faded out by then, the back is deactivated on landing and is free in the pool
        // again.
        step.isDeactiveOnComplete = true;
        card->MoveCard(step);
        SetDeckCount(deckCount - 1);
        co_await WaitSeconds(pistiInspectorElements->animationWaitTime);
    }
}

void OkeyCardDealer::Deal(QVector2D position, bool isImmediately) {
    CardDealer::Deal(position, isImmediately);
    deal.Sort(true);
    dealAction();
    // Raised only after the rack is sorted and dealAction has run, so whoever sees the flag finds
    // both done.
    isDealCardReady = true;
}

}  // namespace tessel
