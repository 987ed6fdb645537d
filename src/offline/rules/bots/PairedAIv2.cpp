/*
 * Plays for a seat that sees two hands besides its own rules of inference: the open hand and its
 * partner's. selectCardToPlay stores both hands and the seats around the table, then lets the base
 * class choose. The counting overrides remove the other seen hand from the unknown cards, which
 * sharpens the inferences of TableKnowledge. A follower is then routed by where the open hand
 * sits: next to play, already played, or neither.
 */
#include "offline/rules/bots/PairedAIv2.h"

#include "offline/rules/engine/BatakBase.h"
#include "platform/system/Random.h"

namespace tessel::offline {
namespace {

constexpr BotTuning PairedTuning{{3, 0.25f}, 2.2f, 5};

}  // namespace

PairedAIv2::PairedAIv2(Random& random) : BaseAIv2(PairedTuning), random(random) {}

float PairedAIv2::getBid(CardSpan hand, int trump) {
    // The partner's share is drawn anew at each call, so the same hand can be valued differently
    // twice.
    const float hopeForPartner = 1 + random.Float();
    return BaseAIv2::getBid(hand, trump) + hopeForPartner;
}

int PairedAIv2::selectCardToPlay(CardSpan legalCards, int playerId) {
    // These fields must be set before the base call, because the strategies and the counting
    // overrides read them during it. The two spans view hands owned by the engine and are
    // refreshed for each card.
    handOpener = game->getHandOpener();
    partnerId = game->getPlayerById(playerId).partnerId;
    openedHand = handOf(handOpener);
    partnerHand = handOf(partnerId);
    nextPlayerId = game->getNextPlayerId(playerId);
    return BaseAIv2::selectCardToPlay(legalCards, playerId);
}

int PairedAIv2::countPlayedCardsForSuit(int suit) const {
    // With 5 cards of a suit played, 3 in this hand and 2 in the seen one, 13 - 10 = 3 are
    // unknown. getNotPlayedCards must leave out the same hand, since the bounds combine the count
    // with that list.
    return BaseAIv2::countPlayedCardsForSuit(suit) + Holding(seenHand(), suit).count;
}

Cards PairedAIv2::getNotPlayedCards() const {
    Cards cards = BaseAIv2::getNotPlayedCards();
    for (const int card : seenHand()) std::erase(cards, card);
    return cards;
}

int PairedAIv2::gapPlayerStrategy() const {
    if (nextPlayerId == handOpener) return getCardAsForThatNextPlayer();
    const bool openHandLed = game->getPreviousPlayerId(currentPlayer) == handOpener;
    return isThirdToPlay() || openHandLed ? getCardAsForThatNextPlayer(nextPlayerId) : getCardBeforeHiddenOpponent();
}

int PairedAIv2::getCardBeforeHiddenOpponent() const {
    const bool partnerFollows = Card::containsSuit(suitOfPlace, partnerHand);
    if (suitOfPlace == trumpSuit) {
        if (partnerHasBiggest(trumpSuit) || !possiblyHasSuit(nextPlayerId, trumpSuit)) return lowestCard();
    } else if (!Card::containsSuit(suitOfPlace, availableCards)) {
        // If the next seat cannot ruff, no trump from it has to be beaten.
        if (!possiblyRuffs(nextPlayerId, suitOfPlace)) return lowestCard();
        if (!partnerFollows && partnerHasBiggest(trumpSuit)) return lowestCard();
    } else if (partnerFollows) {
        // The partner's winner is asked about first, so that this seat does not spend its own best
        // card on a trick the partner can take.
        if (partnerHasBiggest(suitOfPlace)) return lowestCard();
        if (isBiggestCardOnGame(highestCard())) return highestCard();
        if (!possiblyHasSuit(nextPlayerId, suitOfPlace)) return lowestCard();
    } else if (partnerHasTrump()) {
        return lowestCard();
    }
    return getCardAsForThatPossibleMaxCard(possibleMaxCardForTrump(nextPlayerId));
}

int PairedAIv2::getCardAsForThatNextPlayer() const {
    const bool openHandFollows = Card::containsSuit(suitOfPlace, openedHand);
    if (Card::containsSuit(suitOfPlace, availableCards)) {
        // The open hand either ruffs, which no card of the led suit beats, or throws off and
        // cannot win, so height is wasted here.
        if (!openHandFollows) return lowestCard();
        // As third to play only the open hand is left, and its cards are known, so just beating
        // its best card is enough.
        if (isThirdToPlay()) return getCardAsForThatSuit(suitOfPlace);
        return possiblyRuffs(partnerId, suitOfPlace) ? lowestCard() : highestIfSureElsePoke(suitOfPlace);
    }

    // An open hand that must follow, or has no trump, cannot ruff, so there is nothing to outruff.
    if (openHandFollows || !Card::containsSuit(trumpSuit, openedHand)) return lowestCard();
    const bool mustOutruff =
        isThirdToPlay() || (!possiblyRuffs(partnerId, suitOfPlace) && isMaxCardOnGame(highestCard()));
    return mustOutruff ? getCardAsForThatSuit(trumpSuit) : lowestCard();
}

int PairedAIv2::getCardAsForThatNextPlayer(int nextPlayer) const {
    const bool follows = Card::containsSuit(suitOfPlace, availableCards);
    // If trumps were led and this seat has none, possiblyRuffs is false by its own definition, so
    // the lowest card goes.
    const bool isContested =
        follows ? possiblyHasSuit(nextPlayer, suitOfPlace) : possiblyRuffs(nextPlayer, suitOfPlace);
    if (!isContested) return lowestCard();

    const bool playsSideSuit = follows && suitOfPlace != trumpSuit;
    if (isThirdToPlay()) {
        return getCardAsForThatPossibleMaxCard(playsSideSuit ? possibleMaxCardForOtherSuits(nextPlayer, suitOfPlace)
                                                             : possibleMaxCardForTrump(nextPlayer));
    }
    // The partner still plays after this seat here and may take the trick with a trump, so nothing
    // high is spent.
    if (possiblyRuffs(partnerId, suitOfPlace)) return lowestCard();
    if (playsSideSuit) return highestIfSureElsePoke(suitOfPlace);
    return isMaxCardOnGame(highestCard()) ? highestCard() : lowestCard();
}

int PairedAIv2::getCardAsForThatSuit(int suit) const {
    // Against a 9 as the open hand's best, a holding of 7, jack and king yields the jack.
    const Choice card = getSmallestBiggerCardThanCardOnMyAvailableCards(Card::getMaxInSuit(suit, openedHand));
    return card ? *card : getPokeCard(suit);
}

int PairedAIv2::highestIfSureElsePoke(int suit) const {
    return isMaxCardOnGame(highestCard()) ? highestCard() : getPokeCard(suit);
}

}  // namespace tessel::offline
