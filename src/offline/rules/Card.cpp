/*
 * Answers questions about card ids: which cards match, which is strongest or weakest, and how they
 * are written and laid out. The functions keep no state, and apart from OrderCards, which sorts in
 * place, they leave their input alone. The filters run through one helper and so keep the order of
 * the hand. Comparisons of strength rest on cardValue, where the ace is 14 and no card is 0.
 * RankText turns ranks into text, and GetCardId uses it to read the letters back.
 */
#include "offline/rules/Card.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <tuple>

#include "platform/system/Error.h"

namespace tessel::offline::Card {
namespace {

template <class Test>
Cards Where(CardSpan cards, Test test) {
    Cards found;
    found.reserve(cards.size());
    std::ranges::copy_if(cards, std::back_inserter(found), test);
    return found;
}

bool IsSuit(int suitId) {
    return suitId >= 0 && suitId < SuitCount;
}

QString RankText(int rank) {
    switch (rank) {
        case ACE: return "A";
        case JACK: return "J";
        case QUEEN: return "Q";
        case KING: return "K";
        default: return QString::number(rank + 1);
    }
}

}  // namespace

// Without the first test a missing card would count 1, like a low card. A king gives 3 honour
// points plus 1, so 4.
int cardBidValue(int cardId) {
    if (cardId < 0) return 0;
    return IsCardA(cardId) ? 6 : getCardValue(cardId) + 1;
}

// The ace and the jack must be tested before the cap, because their strengths of 14 and 11 would
// both be cut to 10. The queen's 12 and the king's 13 do become 10.
int getValueOfCard(int cardId) {
    if (IsCardA(cardId)) return 11;
    if (IsCardJ(cardId)) return 25;
    return std::min(cardValue(cardId), 10);
}

// A plain card reaches at most 12, so adding 13 lifts even the 2 of trumps, at 13, above any plain
// ace.
int GetValueOfCardWithTrump(int cardId, int trumType) {
    return GetValueOfCard(cardId) + (IsCardTrump(cardId, trumType) ? SuitSize : 0);
}

Cards getSuitCards(int suit, CardSpan cards) {
    return Where(cards, [suit](int card) { return IsCardSuitCorrect(card, suit); });
}

Cards getSuitCardsWithout(int suit, CardSpan cards) {
    return Where(cards, [suit](int card) { return !IsCardSuitCorrect(card, suit); });
}

bool containsSuit(int suit, CardSpan cards) {
    return std::ranges::any_of(cards, [suit](int card) { return IsCardSuitCorrect(card, suit); });
}

Cards getSameNamedCards(int card, CardSpan cards) {
    return getNamedCardInHand(getUniqueCardId(card), cards);
}

Cards getNamedCardInHand(int cardName, CardSpan hand) {
    return Where(hand, [cardName](int card) { return getUniqueCardId(card) == cardName; });
}

// The comparison is strict, so cards of the same rank are left out and an ace yields nothing. None
// has the value 0, so it lets every card through.
Cards getBiggerCards(int minCard, CardSpan cards) {
    return Where(cards, [floor = cardValue(minCard)](int card) { return cardValue(card) > floor; });
}

int getMaxInSuit(int initialSuit, CardSpan cards) {
    // None counts as 0, below any real card, so the first card of the suit always replaces it.
    int best = None;
    for (const int card : cards) {
        if (IsCardSuitCorrect(card, initialSuit) && cardValue(card) > cardValue(best)) best = card;
    }
    return best;
}

Cards getBestCardsInSuits(CardSpan cards) {
    Cards best;
    for (int suit = 0; suit < SuitCount; ++suit) {
        if (const int card = getMaxInSuit(suit, cards); card != None) best.push_back(card);
    }
    return best;
}

// True for an empty list as well.
bool allCardsAreTrump(CardSpan cards, int trump) {
    return std::ranges::all_of(cards, [trump](int card) { return IsCardTrump(card, trump); });
}

int selectMinimumCard(int trump, CardSpan cards) {
    if (cards.empty()) return None;
    // False sorts before true, so plain cards come first, then lower strength. The id settles
    // ties, which makes the result independent of the hand's order. With trump 0, the cards 1 and
    // 51 give 51: a king of suit 3 goes before the 2 of trumps.
    const auto weakness = [trump](int card) { return std::tuple(IsCardTrump(card, trump), cardValue(card), card); };
    return *std::ranges::min_element(cards, {}, weakness);
}

QString getSuitName(int suitId) {
    static constexpr std::array names{"_C", "_H", "_S", "_D"};
    return IsSuit(suitId) ? names[suitId] : "UNKNOWN";
}

QString getCardName(int cardId) {
    return getSuitName(getSuitIdOfCard(cardId)) + RankText(getUniqueCardId(cardId));
}

QString getCardString(int cardId) {
    return getCardName(cardId) + ' ' + QString::number(cardId);
}

QString getCardListString(CardSpan cards) {
    QString text;
    for (const int card : cards) text += getCardString(card) + ' ';
    return text;
}

QString getCardListStringNotSorted(CardSpan cards) {
    return getCardListString(cards);
}

int GetCardOrder(int suitId) {
    static constexpr std::array positions{2, 1, 0, 3};
    return IsSuit(suitId) ? positions[suitId] : 0;
}

void OrderCards(std::span<int> cards) {
    // Tile ids pass through here too, and their "suits" share one position: the suit id keeps the order total.
    std::ranges::stable_sort(cards, {}, [](int card) {
        const int suit = getSuitIdOfCard(card);
        // The minus puts high cards first in an ascending sort: the ace's -14 comes before the
        // king's -13.
        return std::tuple(GetCardOrder(suit), suit, -cardValue(card));
    });
}

int GetCardId(Suits suit, const QString& card) {
    const int first = int(suit) * SuitSize;
    for (const int rank : {ACE, JACK, QUEEN, KING}) {
        if (card.compare(RankText(rank), Qt::CaseInsensitive) == 0) return first + rank;
    }
    bool isNumber = false;
    const int number = card.toInt(&isNumber);
    if (!isNumber) throw Error("Not a card rank: " + card);
    // Rank 1 is the 2, so the number is one above the rank: "10" becomes `first` + 9.
    return first + number - 1;
}

Cards GetCardIds(Suits suit, const QString& cards) {
    Cards ids;
    // Splitting an empty text yields one empty entry, so an empty list throws in GetCardId instead
    // of giving no cards.
    for (const QString& card : cards.split(',')) ids.push_back(GetCardId(suit, card));
    return ids;
}

}  // namespace tessel::offline::Card
