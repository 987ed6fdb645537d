/*
 * Adds a dig-in step between the choice of trump and the first card. cardsDiggedIn drives it:
 * while it is false and trump is known, setCurrentAvailableMoves offers the dig-in alone, and
 * digInCards sets it and asks for moves again, which then come from BiddingGame. A bot's turn goes
 * through the same digInCards as a request from outside.
 */
#include "offline/rules/variants/DiscardGame.h"

#include <utility>

#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

// Three hands of 16 and 4 ground cards add up to 52.
constexpr BatakVariant Discard{.numberOfPlayers = 3,
                               .maxCardOnHand = 16,
                               .groundCardNumber = 4,
                               .minBid = 8,
                               .leastHandsToBeTaken = 2,
                               .groupCount = 3,
                               .kingPunishmentPoint = -16,
                               .canTrumpPlayable = true};

}  // namespace

DiscardGame::DiscardGame(Setup setup) : BiddingGame(Discard, std::move(setup)) {}

void DiscardGame::startRound() {
    // Cleared before the base starts the round, so that moves offered from there on do not see
    // last round's flag.
    cardsDiggedIn = false;
    BiddingGame::startRound();
}

void DiscardGame::finishRound() {
    groundCards.clear();
    BiddingGame::finishRound();
}

void DiscardGame::setCurrentAvailableMoves(int playerId) {
    if (!isTrumpSuitSelected() || cardsDiggedIn) return BiddingGame::setCurrentAvailableMoves(playerId);
    offer({.currentPlayerId = playerId, .digInCard = true});
}

void DiscardGame::autoPlay() {
    if (!getCurrentAvailableMoves().digInCard) return BiddingGame::autoPlay();

    BatakDiscardAI* digger = Require(dynamic_cast<BatakDiscardAI*>(&bot()), "A bot that can dig in");
    // The bot picks from a copy; the seat's real hand changes only in digInCards, once the choice
    // has passed the check.
    Cards hand = getCurrentPlayer().hand;
    Cards worst;
    while (worst.size() < groundCards.size()) worst.push_back(digger->discardWorstCardAtHand(hand));
    digInCards(std::move(worst));
}

void DiscardGame::checkDigIn(CardSpan cards) const {
    if (cardsDiggedIn || !getCurrentAvailableMoves().digInCard) throw Error("player can not dig in cards");
    if (cards.empty()) throw Error("player must dig in cards.");
    // Catches a card named twice as well as one the seat does not hold.
    if (const std::optional<int> stray = getCurrentPlayer().findCardNotHeld(cards)) {
        throw Error("Player does not have for digging cardId :" + QString::number(*stray));
    }
    if (int(cards.size()) != Discard.groundCardNumber) {
        throw Error("groundCardSize is not equal to " + QString::number(Discard.groundCardNumber));
    }
}

void DiscardGame::digInCards(Cards diggedInCards) {
    // Must come before the ground cards join the hand, or a seat could bury a card it has only
    // just picked up. A throw here leaves the round unchanged.
    checkDigIn(diggedInCards);

    BatakPlayer& player = seat(getCurrentPlayer().playerId);
    // The buried cards become the new ground cards in the same step that frees the old ones for
    // the hand, which goes from 16 to 20 and back to 16.
    Cards newCards = std::exchange(groundCards, diggedInCards);
    player.receiveCards(newCards);
    for (const int card : diggedInCards) {
        player.removeCard(card);
        playedCards.push_back(card);
    }
    // Has to be set before moves are worked out below, or the dig-in would be offered again.
    cardsDiggedIn = true;

    fire(&IBatakGame::onDigInCard, {std::move(newCards), std::move(diggedInCards), player.playerId});
    setCurrentAvailableMoves(player.playerId);
}

int DiscardGame::isHackingDigIn(CardSpan cards, int playerId) const {
    // Tested before the count, so a late request gives 0 even when its number of cards is wrong.
    if (cardsDiggedIn) return 0;
    if (int(cards.size()) != Discard.groundCardNumber) return -1;
    return getPlayerById(playerId).holdsAll(cards) ? 1 : 0;
}

}  // namespace tessel::offline
