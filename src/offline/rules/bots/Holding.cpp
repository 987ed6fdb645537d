/*
 * Sums up a list of cards by suit and finds its lowest, middle and highest card and the neighbours
 * of a card. The bots build a Holding afresh from a hand or a legal list whenever they need one,
 * so it never has to be kept up to date.
 */
#include "offline/rules/bots/Holding.h"

#include <algorithm>

#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

CardSpan NotEmpty(CardSpan cards) {
    // std::ranges::min and max have undefined behaviour on an empty range, so the check must come
    // before them.
    if (cards.empty()) throw Error("The bot has no card to choose from");
    return cards;
}

}  // namespace

Holding::Holding(CardSpan cards, int suit) : suit(suit) {
    for (const int card : cards) {
        if (!Card::IsCardSuitCorrect(card, suit)) continue;
        if (isEmpty() || Card::cardValue(card) < Card::cardValue(lowest)) lowest = card;
        if (Card::cardValue(card) > Card::cardValue(highest)) highest = card;
        // One bit for each rank, which hasRank tests later; the ace is bit 0 although it is the
        // highest card.
        ranks |= 1u << Card::getUniqueCardId(card);
        ++count;
    }
}

int getMinimumCardForSuit(CardSpan cards) {
    return std::ranges::min(NotEmpty(cards), SortAscendingOrder());
}

int getMaximumCardForSuit(CardSpan cards) {
    return std::ranges::max(NotEmpty(cards), SortAscendingOrder());
}

int getMidOfCards(Cards cards) {
    if (cards.size() <= 2) return getMinimumCardForSuit(cards);
    std::ranges::sort(cards, SortAscendingOrder());
    // Five cards give index 2, the true middle; four also give index 2, the third lowest. The list
    // is a copy, so sorting leaves the caller's order alone.
    return cards[cards.size() / 2];
}

bool isContains(CardSpan hand, int cardId) {
    return std::ranges::any_of(hand, [cardId](int card) { return Card::AreCardsSameValue(card, cardId); });
}

int getSequentialSmallerCardId(int card) {
    // Ids run from the ace through the 2 up to the king, so the step between ace and king must
    // jump across the whole suit.
    if (Card::IsCardA(card)) return card + Card::KING;
    return Card::cardValue(card) == 2 ? card : card - 1;
}

int getSequentialBiggerCardId(int card) {
    if (Card::IsCardA(card)) return card;
    return Card::getUniqueCardId(card) == Card::KING ? card - Card::KING : card + 1;
}

}  // namespace tessel::offline
