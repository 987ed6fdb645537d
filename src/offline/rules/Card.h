#pragma once

#include <QString>
#include <span>
#include <vector>

#include "app/vocabulary/Games.h"

namespace tessel::offline {

using Cards = std::vector<int>;
using CardSpan = std::span<const int>;

/// The 52-card pack. A card id is suit * 13 + rank, where rank 0 is the ace and ranks 1 to 9 are the 2 to the 10.
namespace Card {

inline constexpr int None = -1;
inline constexpr int SuitCount = 4;
inline constexpr int SuitSize = 13;
inline constexpr int PackSize = SuitCount * SuitSize;

inline constexpr int ACE = 0;
inline constexpr int JACK = 10;
inline constexpr int QUEEN = 11;
inline constexpr int KING = 12;

constexpr int getSuitIdOfCard(int cardId) {
    return cardId / SuitSize;
}
/// The rank.
constexpr int getUniqueCardId(int cardId) {
    return cardId % SuitSize;
}
constexpr bool IsCardSuitCorrect(int cardId, int suitId) {
    return getSuitIdOfCard(cardId) == suitId;
}
constexpr bool IsCardTrump(int cardId, int suitId) {
    return IsCardSuitCorrect(cardId, suitId);
}
constexpr bool AreCardsSameSuit(int card0, int card1) {
    return getSuitIdOfCard(card0) == getSuitIdOfCard(card1);
}
constexpr bool AreCardsSameValue(int card0, int card1) {
    return getUniqueCardId(card0) == getUniqueCardId(card1);
}
constexpr bool IsCardA(int cardId) {
    return getUniqueCardId(cardId) == ACE;
}
constexpr bool IsCard7(int cardId) {
    return getUniqueCardId(cardId) == 6;
}
constexpr bool IsCard10(int cardId) {
    return getUniqueCardId(cardId) == 9;
}
constexpr bool IsCardJ(int cardId) {
    return getUniqueCardId(cardId) == JACK;
}

/// Strength in a trick: 2 to 14, the ace highest; 0 for no card.
constexpr int cardValue(int cardId) {
    if (cardId < 0) return 0;
    return IsCardA(cardId) ? 14 : getUniqueCardId(cardId) + 1;
}
/// Honour points: ace 4, king 3, queen 2, jack 1, else 0.
constexpr int getCardValue(int cardId) {
    return cardValue(cardId) > 10 ? cardValue(cardId) - 10 : 0;
}
/// Ace 6, king 4, queen 3, jack 2, else 1; 0 for no card.
int cardBidValue(int cardId);
/// Ace 11, jack 25, queen and king 10, else the pips.
int getValueOfCard(int cardId);
/// The 2 is 0 and the ace 12.
constexpr int GetValueOfCard(int cardId) {
    return cardValue(cardId) - 2;
}
/// The same, with every trump above every other card.
int GetValueOfCardWithTrump(int cardId, int trumType);

Cards getSuitCards(int suit, CardSpan cards);
Cards getSuitCardsWithout(int suit, CardSpan cards);
bool containsSuit(int suit, CardSpan cards);
Cards getSameNamedCards(int card, CardSpan cards);
Cards getNamedCardInHand(int cardName, CardSpan hand);
/// The cards stronger than `minCard`, whatever their suit.
Cards getBiggerCards(int minCard, CardSpan cards);
/// The strongest card of the suit, or None.
int getMaxInSuit(int initialSuit, CardSpan cards);
/// The strongest card of each suit that is present, by suit id.
Cards getBestCardsInSuits(CardSpan cards);
bool allCardsAreTrump(CardSpan cards, int trump);
/// The weakest card, a trump only when there is nothing else. None for an empty list.
int selectMinimumCard(int trump, CardSpan cards);

QString getSuitName(int suitId);
QString getCardName(int cardId);
QString getCardString(int cardId);
QString getCardListString(CardSpan cards);
QString getCardListStringNotSorted(CardSpan cards);

/// The display position of a suit: spades, hearts, clubs, diamonds.
int GetCardOrder(int suitId);
/// Sorts a hand for display: by suit position, high cards first. Safe for any ids, tiles included.
void OrderCards(std::span<int> cards);

/// From a rank text: "a", "k", "q", "j" or "2" to "10". Throws on any text that is no number.
int GetCardId(Suits suit, const QString& card);
/// From rank texts joined by commas.
Cards GetCardIds(Suits suit, const QString& cards);

}  // namespace Card
}  // namespace tessel::offline
