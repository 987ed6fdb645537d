// How a PistiGame throws cards on the pile, uncovers it and hands it to its winner.
#include "games/batak_pisti/pisti/PistiGame.h"
#include "platform/system/Random.h"
#include "protocol/pisti/PistiMessages.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/PistiInspectorElements.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::pisti {
namespace {

constexpr float showyThrowSeconds = 0.7f;
constexpr double revealSeconds = 1.25;

}  // namespace

// The new angle is drawn with the previous one as input and kept in lastCardRot for the next
// throw. A bluff or a Pisti card gets the showy throw. For other cards a coin toss decides whether
// the card makes an extra full turn.
void PistiGame::PlayCardToGround(CardActor* card, bool isBluff) {
    card->IsBluffCard = isBluff;
    const GamePlacement& ground = *elements->groundPlacement;
    lastCardRot = PistiCardDealer::GetRandomAngle(lastCardRot);
    QVector3D angles(ground.Rotation().x(), ground.Rotation().y(), lastCardRot);

    if (isBluff || card->IsPistiCard) {
        // A bluff lies on its face, so the drawn angle is not used for it, though lastCardRot
        // still keeps that angle.
        if (isBluff) angles = {-angles.x(), 180, 0};
        card->ThrowCardLikeBoss(ground, showyThrowSeconds, RotateMode::Shortest, angles, isBluff);
        // The shake waits for the landing. OnCollectCards hands the ground cards an empty
        // callback, so that a pile on its way out is not shaken.
        card->OnComplete(Guarded(this, [this] { ShakeGround(); }));
    } else if (Random::Shared().Chance()) {
        // An angle of 10 becomes 370, which rests at the same slant after one whole turn. The
        // shortest way would swallow that turn.
        card->ThrowCardNormal(ground, elements->cardAnimationTime, RotateMode::Beyond360,
                              angles + QVector3D(0, 0, 360));
    } else {
        card->ThrowCardNormal(ground, elements->cardAnimationTime, RotateMode::Shortest, angles);
    }
    SetCardsSibling();
}

void PistiGame::ShakeGround() {
    // The blast plays only while one of these menus is in front. The cards leap in any case.
    const Menus front = MenuManager::CurrentMenu();
    if (front == Menus::GameTable || front == Menus::PublicChat || front == Menus::Scoreboard) {
        elements->groundBlast->Play();
    }
    for (CardActor* card : groundCards->Items()) card->Leap(0.3f, 0.2f, 10, 1, 0.7f);
}

void PistiGame::SetCardsSibling(const CardActors& closedCards) {
    groundCards->SortSiblings();
    for (CardActor* card : closedCards) card->SetAsLastSibling();
    dealCards->SortSiblings();
}

// Filters a copy, so the pile stays as it is. The pile's order is kept, and RevealClosedCards
// needs it to match cards with ids by position.
CardActors PistiGame::ClosedGroundCards() const {
    CardActors cards = groundCards->Items();
    cards.removeIf([](const CardActor* card) { return !card->IsCardSeenBack(); });
    return cards;
}

void PistiGame::OnBluffCall(const BluffCallViewModel& e) {
    responseBluffValue = e.isBluff;
    Say(e.isBluff ? "PISTI.BLUFF_ACCEPT" : "PISTI.BLUFF_REJECT", e.playerId);
    DisablePlayableOptions(false);
}

void PistiGame::OnCollectCards(const CollectCardsViewModel& e) {
    for (CardActor* card : groundCards->Items()) card->OnComplete({});
    elements->groundBlast->Stop();
    elements->groundBlast->Clear();

    const bool hasBluffCard = e.bluffCardId != CardActor::CARD_BACK;
    // With both lists empty nobody takes the pile, and at most the bluff card is turned up.
    if (e.closedCards.empty() && e.discardedCards.empty()) {
        if (hasBluffCard) ExposeBluff(e.bluffCardId);
        return;
    }
    PlayerActor* winner = SeatNamedBy("cardcollected", e.winnerPlayerId);
    if (!winner) return;
    // A bluff card named without closed cards becomes the one card to reveal: no closed cards and
    // bluff id 17 give {17}.
    collectCardData = {e.winnerPlayerId,
                       e.closedCards.empty() && hasBluffCard ? std::vector{e.bluffCardId} : e.closedCards};
    winner->CollectCardsCount += int(groundCards->Items().size());
    CollectCards(false);
}

void PistiGame::ExposeBluff(int cardId) {
    CardActor* card = ClosedGroundCards().value(0);
    if (!card) return;
    // The exchange reads and clears the answer in one step, so a later Collect cannot comment on
    // it again.
    if (std::exchange(responseBluffValue, std::nullopt).has_value()) Say("PISTI.I_WAS_RIGHT", currentPlayerId);
    SetCard(card, cardId);
    card->IsBluffCard = false;
    CardActor::MoveArgs turnUp(*elements->groundPlacement);
    turnUp.animTime = elements->cardAnimationTime;
    card->MoveCard(turnUp);
}

void PistiGame::CollectCards(bool isImmediately) {
    // An immediate call only hurries a collection that is still running. If that run has already
    // taken the closed ids, the second one reveals nothing and goes straight to the collecting.
    if (isImmediately && !collecting.IsRunning()) return;
    GamePlayControl()->gameCoroutines->StartCoroutine(Collect(isImmediately), collecting);
}

Routine PistiGame::Collect(bool isImmediately) {
    // The reveal stands first in the condition because it must happen on the immediate path too.
    // Only the wait is skipped there.
    if (RevealClosedCards() && !isImmediately) co_await WaitSeconds(revealSeconds);

    // True only for an answer that disbelieved the card. No answer at all compares unequal to
    // false.
    const bool hasDoubted = std::exchange(responseBluffValue, std::nullopt) == false;
    if (hasDoubted && currentPlayerId != collectCardData.playerId && currentPlayerId != 0) {
        Say("PISTI.I_FAIL", currentPlayerId);
    }
    groundCards->Collect(GetPlayerByPlayerId(collectCardData.playerId)->PlayCardPlacement(), false);
}

bool PistiGame::RevealClosedCards() {
    const std::vector<int> ids = std::exchange(collectCardData.closedCards, {});
    // Takes no more cards than there are ids, so ids[index] stays in range. Three ids for two
    // closed cards turn both cards and leave the third id unused.
    const CardActors closed = ClosedGroundCards().mid(0, std::ssize(ids));
    if (closed.isEmpty()) return false;
    for (int index = 0; index < closed.size(); ++index) SetCard(closed[index], ids[index]);
    SetCardsSibling(closed);
    openCardSorter->Sort(closed, elements->cardAnimationTime, false, false);
    return true;
}

}  // namespace tessel::pisti
