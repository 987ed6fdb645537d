#include "offline/rules/bots/ThreeFiveEightAIv2.h"

#include <algorithm>
#include <array>
#include <limits>

#include "offline/rules/variants/ThreeFiveEight.h"
#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

/// With more trumps than this the queen will fall by itself.
constexpr int MostTrumpsToWantQueen = 7;

std::optional<int> WantedRank(const Holding& expected, int trumpsLeft) {
    if (!expected.hasRank(Card::ACE)) return Card::ACE;
    if (!expected.hasRank(Card::KING)) return Card::KING;
    if (!expected.hasRank(Card::QUEEN) && trumpsLeft <= MostTrumpsToWantQueen) return Card::QUEEN;
    return std::nullopt;
}

/// The hand as it will be once the victim has returned the wanted card for the given one.
void updateVirtualHand(Cards& virtualHand, int suit, int givenCard, int wantedRank) {
    std::erase(virtualHand, givenCard);
    virtualHand.push_back(suit * Card::SuitSize + wantedRank);
}

}  // namespace

Cards ThreeFiveEightAIv2::AI(CardSpan hand, int cardCount) const {
    Cards copy(hand.begin(), hand.end());
    if (game->getCurrentPlayer().bid == ThreeFiveEight::mostHighBidForPlayer)
        return fishForTrumpHonours(std::move(copy), cardCount);
    return giveWeakestCards(std::move(copy), cardCount);
}

Cards ThreeFiveEightAIv2::giveWeakestCards(Cards hand, int cardCount) const {
    Cards given;
    while (int(given.size()) < cardCount) {
        given.push_back(swapMostLessSuitBid(hand));
        std::erase(hand, given.back());
    }
    return given;
}

// A victim must return its highest card of the suit, so a small card of the coming trump suit may fetch an honour.
Cards ThreeFiveEightAIv2::fishForTrumpHonours(Cards hand, int cardCount) const {
    const int suit = getBidCalculator().getBestSuitOn(hand);
    Cards virtualHand = hand;
    std::array<Cards, 2> byVictim;
    for (int index = 0; index < cardCount; ++index) {
        const Holding trumps(hand, suit);
        const std::optional<int> wanted = WantedRank(Holding(virtualHand, suit), trumps.count);
        const bool fishes = wanted && !trumps.isEmpty();
        const int card = fishes ? trumps.lowest : swapMostLessSuitBid(hand);
        if (fishes) updateVirtualHand(virtualHand, suit, card, *wanted);
        std::erase(hand, card);
        byVictim[index % 2].push_back(card);
    }
    byVictim[0].insert(byVictim[0].end(), byVictim[1].begin(), byVictim[1].end());
    return byVictim[0];
}

int ThreeFiveEightAIv2::swapMostLessSuitBid(CardSpan hand) const {
    int card = Card::None;
    float leastWorth = std::numeric_limits<float>::max();
    for (int suit = 0; suit < Card::SuitCount; ++suit) {
        const Cards cards = Card::getSuitCards(suit, hand);
        if (const float worth = getBidWithoutTrump(cards); !cards.empty() && worth < leastWorth) {
            leastWorth = worth;
            card = getMinimumCardForSuit(cards);
        }
    }
    if (card == Card::None) throw Error("suit Id does not -1");
    return card;
}

}  // namespace tessel::offline
