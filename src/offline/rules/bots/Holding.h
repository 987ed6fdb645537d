#pragma once

#include "offline/rules/Card.h"

namespace tessel::offline {

/// By suit id, then from the 2 up to the ace.
struct SortAscendingOrder {
    bool operator()(int a, int b) const {
        return Card::AreCardsSameSuit(a, b) ? Card::cardValue(a) < Card::cardValue(b) : a < b;
    }
};

struct SortDescendingOrder {
    bool operator()(int a, int b) const { return SortAscendingOrder()(b, a); }
};

/// What a list of cards holds of one suit.
struct Holding {
    Holding(CardSpan cards, int suit);

    bool isEmpty() const { return count == 0; }
    bool hasRank(int rank) const { return (ranks >> rank & 1) != 0; }

    int suit;
    int count = 0;
    int lowest = Card::None;
    int highest = Card::None;

private:
    unsigned ranks = 0;
};

/// The first, last and middle card by SortAscendingOrder. They throw for an empty list.
int getMinimumCardForSuit(CardSpan cards);
int getMaximumCardForSuit(CardSpan cards);
/// Of two cards the lower, of any other even count the upper middle one.
int getMidOfCards(Cards cards);

/// Whether a card of that rank is in the hand, in any suit.
bool isContains(CardSpan hand, int cardId);
/// The neighbours in trick order; the 2 and the ace are their own at the ends.
int getSequentialSmallerCardId(int card);
int getSequentialBiggerCardId(int card);

}  // namespace tessel::offline
