/*
 * Collects what a seat can know when it has to play a card. takeSnapshot must run first, since the
 * other questions read its fields. Simple questions count and compare the cards that are left; the
 * others go through the finished tricks for suits a seat failed to follow and for cards it did not
 * beat. Subclasses can narrow the unknown cards through the two virtual methods, and the
 * inferences here follow suit.
 */
#include "offline/rules/bots/TableKnowledge.h"

#include <algorithm>

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {
namespace {

bool Outranks(int card, int other) {
    return Card::AreCardsSameSuit(card, other) && Card::cardValue(card) > Card::cardValue(other);
}

int SuitPlayedBy(const TurnBasisPlayedCards& trick, int playerId) {
    return Card::getSuitIdOfCard(trick.playersPlayedCard(playerId));
}

}  // namespace

void TableKnowledge::takeSnapshot(CardSpan legalCards, int playerId) {
    availableCards = legalCards;
    currentPlayer = playerId;
    myHand = handOf(playerId);
    cardsOnPile = game->getCardsOnPile();
    suitOfPlace = cardsOnPile.empty() ? -1 : Trick::LeadSuit(cardsOnPile);
    trumpSuit = game->getTrumpSuit();
    trumper = game->getTrumper();

    const std::span tricks = game->getRespectivelyPlayedCards();
    // While cards lie on the pile, the last recorded trick is the running one. It is cut off
    // because the inferences look up a card of the asked seat in each trick.
    respectivelyPlayedCards = cardsOnPile.empty() ? tricks : tricks.first(tricks.size() - 1);

    nextPlayers.clear();
    // With four seats and one card on the pile, 4 - 1 - 1 = 2 seats follow; the last seat gets an
    // empty list. playerId serves as the cursor, so currentPlayer is stored before.
    for (int toPlay = game->getNumberOfPlayers() - int(cardsOnPile.size()) - 1; toPlay > 0; --toPlay) {
        playerId = game->getNextPlayerId(playerId);
        nextPlayers.push_back(playerId);
    }
}

CardSpan TableKnowledge::handOf(int playerId) const {
    return game->getPlayerById(playerId).hand;
}

bool TableKnowledge::compareCards(int cardId1, int cardId2) const {
    return Card::GetValueOfCardWithTrump(cardId1, trumpSuit) > Card::GetValueOfCardWithTrump(cardId2, trumpSuit);
}

int TableKnowledge::countPlayedCardsForSuit(int suit) const {
    // Own cards count as played because no other seat can hold them: 5 played and 3 held leave 5
    // unknown.
    return Holding(game->getPlayedCards(), suit).count + Holding(myHand, suit).count;
}

Cards TableKnowledge::getNotPlayedCards() const {
    Cards cards = game->getRemainingCards();
    for (const int card : myHand) std::erase(cards, card);
    return cards;
}

bool TableKnowledge::isMaxCardOnGame(int cardId) const {
    return std::ranges::none_of(game->getRemainingCards(), [&](int card) {
        // Own cards are skipped, so with ace and king in one hand the king passes as well.
        // isBiggestCardOnGame does not skip them and accepts only the ace.
        return Outranks(card, cardId) && std::ranges::find(myHand, card) == myHand.end();
    });
}

bool TableKnowledge::isBiggestCardOnGame(int cardId) const {
    return cardId != Card::None &&
           std::ranges::none_of(game->getRemainingCards(), [cardId](int card) { return Outranks(card, cardId); });
}

bool TableKnowledge::wasRuffedBefore(int playerId, int suit) const {
    return std::ranges::any_of(respectivelyPlayedCards, [&](const TurnBasisPlayedCards& trick) {
        return trick.getSuitOfPlace() == suit && SuitPlayedBy(trick, playerId) == trumpSuit;
    });
}

bool TableKnowledge::hasShownNoTrump(int playerId) const {
    return std::ranges::any_of(respectivelyPlayedCards, [&](const TurnBasisPlayedCards& trick) {
        const int played = SuitPlayedBy(trick, playerId);
        // Throwing off a side card on another suit counts as proof of having no trump, which rests
        // on the rule that a seat without the led suit must trump if it can.
        return played != trick.getSuitOfPlace() && played != trumpSuit;
    });
}

bool TableKnowledge::possiblyHasSuit(int playerId, int suit) const {
    const auto failedToFollow = [&](const TurnBasisPlayedCards& trick) {
        return trick.getSuitOfPlace() == suit && SuitPlayedBy(trick, playerId) != suit;
    };
    if (std::ranges::any_of(respectivelyPlayedCards, failedToFollow)) return false;
    // Only trumps have this second proof, because it can come from a trick led in any suit.
    if (suit == trumpSuit && hasShownNoTrump(playerId)) return false;
    // True means merely that nothing rules the suit out, not that the seat holds it.
    return countNotPlayedCardsForSuit(suit) != 0;
}

bool TableKnowledge::possiblyRuffs(int playerId, int suit) const {
    return !possiblyHasSuit(playerId, suit) && possiblyHasSuit(playerId, trumpSuit);
}

int TableKnowledge::possibleMaxCardForTrump(int playerId) const {
    return hasShownNoTrump(playerId) ? Card::None : possibleMaxCardForOtherSuits(playerId, trumpSuit);
}

int TableKnowledge::possibleMaxCardForOtherSuits(int playerId, int suit) const {
    if (countNotPlayedCardsForSuit(suit) == 0) return Card::None;
    const int bound = boundFromTricksLedIn(suit, playerId);
    // NoBound and Card::None are signals, not cards, and must not be looked up. A real bound is
    // lowered to the best card still out below it: if a seat could not beat a queen and the jack
    // is gone, the answer is the 10 if that is out.
    return bound == NoBound || bound == Card::None ? bound : getSmallestNotPlayedCardBiggerThan(bound);
}

// A seat must beat the trick when it can, so one that stayed below the best card holds nothing above it.
int TableKnowledge::boundFromTricksLedIn(int suit, int playerId) const {
    int bound = NoBound;
    for (const TurnBasisPlayedCards& trick : respectivelyPlayedCards) {
        if (trick.getSuitOfPlace() != suit) continue;
        // The trick is replayed in order, so best is what the seat faced at its turn. A seat that
        // led faced only its own card, and one that beat the trick reveals no limit.
        int best = trick.playedCards.front().cardId;
        for (const auto& [seat, card] : trick.playedCards) {
            const bool follows = Card::IsCardSuitCorrect(card, suit);
            if (seat == playerId) {
                if (!follows) return Card::None;
                if (Outranks(best, card)) bound = best;
                break;
            }
            // After a ruff nobody has to beat the led suit any more.
            if (!follows && Card::IsCardTrump(card, trumpSuit)) break;
            if (Outranks(card, best)) best = card;
        }
    }
    return bound;
}

int TableKnowledge::getSmallestNotPlayedCardBiggerThan(int myCard) const {
    if (Card::IsCardA(myCard)) return myCard;
    Cards below = getNotPlayedCards();
    // Leaves only lower cards of the same suit, so the maximum below is decided by rank alone.
    std::erase_if(below, [myCard](int card) { return !Outranks(myCard, card); });
    return below.empty() ? myCard : getMaximumCardForSuit(below);
}

}  // namespace tessel::offline
