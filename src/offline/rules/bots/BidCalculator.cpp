/*
 * Estimates how many tricks a hand is worth, suit by suit. A suit is walked from the ace down, and
 * each missing rank halves the worth of the cards below it. bid() values the trumps first and
 * passes the result on to the side suits, whose length counts only behind good trumps.
 * getBestSuitOn() uses the same estimate to pick a trump suit.
 */
#include "offline/rules/bots/BidCalculator.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace tessel::offline {
namespace {

constexpr size_t LongSuit = 5;

/// 0 for the ace, 12 for the 2.
int StepsBelowAce(int card) {
    return Card::GetValueOfCard(Card::ACE) - Card::GetValueOfCard(card);
}

}  // namespace

float BidCalculator::getBidForSuit(CardSpan cards, float trumpBidValue) const {
    const float initialPoint = getInitialPointOf(cards);
    const bool isEstablishable = initialPoint > minInitialPoint || cards.size() >= LongSuit;
    // Zero or less means the suit is judged by itself, as trumps are, and its length always
    // counts.
    const bool lengthCounts = trumpBidValue <= 0 || (trumpBidValue > minTrumpFactor && isEstablishable);

    std::bitset<Card::SuitSize> isHeld;
    for (const int card : cards) isHeld.set(StepsBelowAce(card));

    float sum = 0;
    float weight = 1;
    for (int step = 0; step < Card::SuitSize; ++step) {
        if (!isHeld[step]) {
            weight /= 2;
            continue;
        }
        sum += weight;
        // Cards in an unbroken run from the ace have full weight and get no bonus. King and queen
        // alone give 0.5 + 0.5, plus 2/13 each, about 1.31.
        if (weight < 1 && lengthCounts) sum += float(cards.size()) / Card::SuitSize;
    }
    // A first point below 1 means there is no ace, so a lone card is worth half.
    return cards.size() == 1 && initialPoint < 1 ? sum / 2 : sum;
}

// Halves once per rank missing above the best card: ace 1, king 0.5, queen 0.25. An empty suit
// gives 2 to the power -13, not zero.
float BidCalculator::getInitialPointOf(CardSpan cards) {
    int missingRanks = Card::SuitSize;
    for (const int card : cards) missingRanks = std::min(missingRanks, StepsBelowAce(card));
    return std::ldexp(1.0f, -missingRanks);
}

float BidCalculator::bid(CardSpan hand, int trump) const {
    const float trumpValue = getBidForSuit(Card::getSuitCards(trump, hand), -1);
    float value = trumpValue;
    for (int suit = 0; suit < Card::SuitCount; ++suit) {
        if (suit != trump) value += getBidForSuit(Card::getSuitCards(suit, hand), trumpValue);
    }
    return value;
}

int BidCalculator::getBestSuitOn(CardSpan hand) const {
    int bestSuit = 0;
    std::pair bestRating(-1, -1);
    for (int suit = 0; suit < Card::SuitCount; ++suit) {
        const Cards cards = Card::getSuitCards(suit, hand);
        const int tricks = int(getBidForSuit(cards, 0));
        // Length plus whole tricks decides, then tricks alone: four cards with 2 tricks beat five
        // with 1. Equal ratings keep the lower suit id.
        const std::pair rating(int(cards.size()) + tricks, tricks);
        if (rating > bestRating) {
            bestSuit = suit;
            bestRating = rating;
        }
    }
    return bestSuit;
}

}  // namespace tessel::offline
