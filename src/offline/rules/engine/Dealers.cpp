/*
 * Builds a deal in three stages that share dealCards and deck: ground cards come off a shuffled
 * pack, the subclass's deal() hands out chosen cards, and the public deal() fills each hand from
 * what is left. A card must leave deck as soon as it is dealt, or the last stage could deal it
 * twice; popNCard sees to that for the hands.
 */
#include "offline/rules/engine/Dealers.h"

#include <algorithm>
#include <numeric>

#include "platform/system/Error.h"
#include "platform/system/Random.h"

namespace tessel::offline {

DealCardsModel AbstractDealer::deal(int playerNumber, int cardNumberOnHand, int numberOfGroundCards) {
    dealCards = {};
    for (int seat = 1; seat <= playerNumber; ++seat) dealCards.addPlayerHand({seat});
    deck.resize(Card::PackSize);
    std::iota(deck.begin(), deck.end(), 0);

    random.Shuffle(deck);
    dealCards.groundCards.assign(deck.begin(), deck.begin() + numberOfGroundCards);
    deck.erase(deck.begin(), deck.begin() + numberOfGroundCards);

    deal();

    random.Shuffle(deck);
    for (const PlayerHand& hand : dealCards.playerHands) {
        // Makes up for what the subclass has already dealt: 13 cards a hand with 3 high ones
        // leaves 10 to draw. A hand over the limit gives a negative count and draws nothing.
        popNCard(hand.playerId, cardNumberOnHand - int(hand.cards.size()), deck);
    }
    return dealCards;
}

Cards AbstractDealer::getCardsByValue(CardSpan deck, const std::vector<int>& ranks) {
    Cards cards;
    std::ranges::copy_if(deck, std::back_inserter(cards),
                         [&](int card) { return std::ranges::count(ranks, Card::getUniqueCardId(card)) > 0; });
    return cards;
}

void AbstractDealer::popNCard(int playerId, int cardCount, Cards& availableCards) {
    Cards& hand = Require(dealCards.getPlayerHandByPlayerId(playerId), "The seat's hand")->cards;
    for (; cardCount > 0 && !availableCards.empty(); --cardCount) {
        const int card = availableCards.front();
        availableCards.erase(availableCards.begin());
        // For a separate pool this keeps the card out of the final fill. When availableCards is
        // the deck itself, the card is already gone and nothing is found.
        std::erase(deck, card);
        hand.push_back(card);
    }
}

void AbstractDealer::takeRandomCard(int playerId, int cardCount, Cards& availableCards) {
    random.Shuffle(availableCards);
    popNCard(playerId, cardCount, availableCards);
}

void AbstractDealer::takeRandomCardForAllPlayers(int cardCount, Cards& availableCards) {
    // One shuffle serves all seats, and each takes its share in one go, so a short pool runs out
    // on the later ones: 3 cards each from a pool of 8 gives four seats 3, 3, 2 and 0.
    random.Shuffle(availableCards);
    for (const PlayerHand& hand : dealCards.playerHands) popNCard(hand.playerId, cardCount, availableCards);
}

StandardDealer::StandardDealer(int takeBiggerCardCount, std::vector<int> biggerCardValues, Random& random)
    : AbstractDealer(random), takeBiggerCardCount(takeBiggerCardCount), biggerCardValues(std::move(biggerCardValues)) {}

void StandardDealer::deal() {
    // The ground cards have left the deck by now, so a high card among them is not shared out.
    Cards highCards = getCardsByValue(deck, biggerCardValues);
    takeRandomCardForAllPlayers(takeBiggerCardCount, highCards);
}

}  // namespace tessel::offline
