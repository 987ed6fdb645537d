// How a BatakGame shows a seat taking the spare cards and burying as many.
#include "games/batak_pisti/batak/BatakGame.h"
#include "platform/system/Log.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/BatakInspectorElements.h"

namespace tessel::batak {
namespace {

/// The shown cards leave this long before the next move.
constexpr double leavingSeconds = 0.4;

}  // namespace

// Lays out the face-down spare cards, both for a new deal and for a round being rejoined. It does
// nothing in a variant without digging in.
void BatakGame::AddDigInCards() {
    if (IsUsingDigIn()) AddCardsOnDeal(std::vector(DigInCardCount, CardActor::CARD_BACK), *digInTableDeck);
}

// Turns the spare cards up, puts the buried ones face down in their place and leaves the timed
// movement to Dig. The digger is stored first, because Dig, OnPlayCard and OnAvailableMoves all
// read it from the member.
void BatakGame::OnDigInCards(const DigInCardsViewModel& e) {
    PlayerActor* digger = SeatNamedBy("dig_in_cards", e.playerId);
    if (!digger) return;
    diggingPlayerActor = digger;
    TurnUpDigInCards(e.newCards);
    if (digger->IsItMe()) {
        BuryMyCards(e.oldCards);
    } else {
        // Another seat's buried cards are unknown here, so backs that start from that seat stand
        // in for them. TurnUpDigInCards has emptied the table deck, so four shown cards give four
        // backs.
        while (digInTableDeck->Items().size() < digInShowDeck->Items().size()) {
            digInTableDeck->Add(GetCard(CardActor::CARD_BACK, digger->PlayCardPlacement()->Position()), false);
        }
    }

    const IBatakGameConfig& config = BatakConfig();
    SetCurrentPlayerId(e.playerId, config.TurnTimeInterval(), config.TurnTimeInterval(), config.DigInDelayTime());
    SetDealCardsParentSibling(false);
    GamePlayControl()->gameCoroutines->StartCoroutine(Dig(), digging);
}

// Reuses the face-down cards: the one at index 0 becomes newCards[0], and so on. With three face
// down and four new ids, the fourth card is created at the digging placement and an error is
// logged.
void BatakGame::TurnUpDigInCards(const std::vector<int>& newCards) {
    digInShowDeck->Clear();
    const CardActors faceDown = digInTableDeck->Items();
    for (int index = 0; index < std::ssize(newCards); ++index) {
        CardActor* card = faceDown.value(index);
        if (card) {
            SwapCard(card, newCards[index]);
        } else {
            Log::Error("DigIn cards count and new cards count should be same!");
            card = GetCard(newCards[index], elements->diggingCardPlacement->Position());
            digInTableDeck->Sort({}, {card}, true);
        }
        digInShowDeck->Add(card, false);
    }
    digInTableDeck->Clear();
}

void BatakGame::BuryMyCards(const std::vector<int>& oldCards) {
    DisablePlayableOptions(false);
    for (const int id : oldCards) {
        CardActor* card = GetCard(id);
        dealCards->Remove(card);
        SwapCard(card, CardActor::CARD_BACK);
        digInTableDeck->Add(card, false);
    }
    // The hand closes up before the new cards join it. They stay in the shown row until Dig sorts
    // the hand again after its wait.
    dealCards->Sort(false);
    for (CardActor* card : digInShowDeck->Items()) dealCards->Add(card, false);
}

void BatakGame::SwapCard(CardActor* card, int id) {
    // The card is taken out of use while it still has its old id; only then does it get the new
    // one.
    RemoveCardInUse(card);
    SetCard(card, id);
}

Routine BatakGame::Dig() {
    const bool isMine = diggingPlayerActor->IsItMe();
    digInTableDeck->Sort(false);
    digInShowDeck->Sort(false);
    // The delay is in milliseconds and the wait in seconds: a delay of 3000 waits 2.6 seconds,
    // which leaves 0.4 for the cards to move away.
    co_await WaitSeconds(BatakConfig().DigInDelayTime() / 1000.0 - leavingSeconds);
    if (isMine) {
        dealCards->Sort(false);
        co_return;
    }
    MoveNewDigInCards(false);
    co_await WaitSeconds(digInShowDeck->AnimTime);
    digInShowDeck->Clear();
}

// Borrows the shown cards into a temporary deck that gathers them at the digger's seat, so the
// show deck keeps its own sorter. The animated form leaves the show deck filled, and Dig clears it
// once the animation time has passed.
void BatakGame::MoveNewDigInCards(bool isImmediately) {
    GamePlacement* seat = diggingPlayerActor->PlayCardPlacement();
    const auto toSeat = std::make_shared<PointCardSorter>(seat);
    toSeat->ChangeSibling = true;
    Deck taken(CardsDefaultParent(), toSeat);
    taken.AnimTime = digInShowDeck->AnimTime;
    for (CardActor* card : digInShowDeck->Items()) taken.Add(card, false);
    taken.Collect(seat, isImmediately);
    if (isImmediately) digInShowDeck->Clear();
}

void BatakGame::OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& e, bool isMyCard) {
    // Remove does real work in this test: it takes the played card out of the shown row, so
    // MoveNewDigInCards does not carry it off to the seat with the others.
    if (!isDigginAnimContinue() || !digInShowDeck->Remove(card)) return;
    StopDiggingAnim();
    if (diggingPlayerActor->IsItMe()) return dealCards->Sort(false);
    MoveNewDigInCards(true);
    // The card is played from the digger's seat, not from the row in which it was shown.
    card->KillSequence();
    card->SetStartPlacement(*diggingPlayerActor->PlayCardPlacement());
    SortGroundCardsOnPlay(card);
}

}  // namespace tessel::batak
