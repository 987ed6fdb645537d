/*
 * Sets the limits of this variant and scores its rounds, where a seat below the least number of
 * tricks loses the trumper's bid instead of its own.
 */
#include "offline/rules/variants/BiddingGame.h"

namespace tessel::offline {
namespace {

constexpr BatakVariant Bidding{.minBid = 4, .kingPunishmentPoint = -13, .isFirstTrumpAvailable = true};

}  // namespace

BiddingGame::BiddingGame(Setup setup) : BatakBase(Bidding, std::move(setup)) {}

int BiddingGame::assignRoundPoints(int currentPoint, int bid) {
    if (currentPoint < getVariant().leastHandsToBeTaken) return -getPlayerById(trumper).bid;
    // With a bid of 6, 7 tricks score 7 and 5 tricks score -6.
    return currentPoint >= bid ? currentPoint : -bid;
}

}  // namespace tessel::offline
