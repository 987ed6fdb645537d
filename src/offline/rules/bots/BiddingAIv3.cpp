/*
 * Replaces the look into later hands by bounds inferred from finished tricks. A follower spends
 * its highest card only when some later seat has no known bound and that card is the best one
 * left; otherwise it plays its lowest. The leads are inherited, and the isAnyPlayerRuffs override
 * moves their ruff checks to inference too.
 */
#include "offline/rules/bots/BiddingAIv3.h"

#include <algorithm>

namespace tessel::offline {

int BiddingAIv3::gapPlayerStrategy() const {
    return boundOfLaterSeats() == NoBound && isBiggestCardOnGame(highestCard()) ? highestCard() : lowestCard();
}

// The best card that later seats may set against this one's; Card::None when height would not matter.
int BiddingAIv3::boundOfLaterSeats() const {
    if (suitOfPlace == trumpSuit) return possiblyHasBiggerTrump();

    // Only the first possible ruffer in turn order is measured, and it may be dereferenced only
    // after the end() check.
    const auto ruffer =
        std::ranges::find_if(nextPlayers, [this](int playerId) { return possiblyRuffs(playerId, suitOfPlace); });
    const bool isRuffComing = ruffer != nextPlayers.end();
    if (Card::containsSuit(suitOfPlace, availableCards)) {
        return isRuffComing ? Card::None : possiblyHasBiggerSuit(suitOfPlace);
    }
    return isRuffComing ? possibleMaxCardForTrump(*ruffer) : Card::None;
}

bool BiddingAIv3::isAnyPlayerRuffs(int suit) const {
    return std::ranges::any_of(nextPlayers, [&](int playerId) { return possiblyRuffs(playerId, suit); });
}

int BiddingAIv3::possiblyHasBiggerTrump() const {
    int bound = Card::None;
    // One seat without a known bound lifts the result to NoBound; with no seat left it stays
    // Card::None.
    for (const int playerId : nextPlayers) bound = std::max(bound, possibleMaxCardForTrump(playerId));
    return bound;
}

int BiddingAIv3::possiblyHasBiggerSuit(int suit) const {
    int bound = Card::None;
    for (const int playerId : nextPlayers) bound = std::max(bound, possibleMaxCardForOtherSuits(playerId, suit));
    return bound;
}

}  // namespace tessel::offline
