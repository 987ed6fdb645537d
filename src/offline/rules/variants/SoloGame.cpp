/*
 * Scores each seat against its own bid and lets the seats bid one after another, without regard to
 * what was bid before.
 */
#include "offline/rules/variants/SoloGame.h"

#include <numeric>

namespace tessel::offline {
namespace {

constexpr BatakVariant Solo{
    .minBid = 1, .kingPunishmentPoint = -130, .isFirstTrumpAvailable = true, .fixedTrumpSuit = int(Suits::SPADES)};
constexpr int PointsPerBidTrick = 10;
constexpr int MostOvertricks = 2;

}  // namespace

SoloGame::SoloGame(Setup setup) : BatakBase(Solo, std::move(setup)) {}

int SoloGame::assignRoundPoints(int currentPoint, int bid) {
    const int overtricks = currentPoint - bid;
    // A bid of 4 gives 40 for 4 tricks and 42 for 6, but -40 for 3 or for 7.
    if (overtricks < 0 || overtricks > MostOvertricks) return -PointsPerBidTrick * bid;
    return PointsPerBidTrick * bid + overtricks;
}

std::vector<int> SoloGame::getAvailableBids() const {
    std::vector<int> bids(getMaxBid());
    std::iota(bids.begin(), bids.end(), 1);
    return bids;
}

int SoloGame::findNextPlayerForBid(int currentPlayer, int bid) {
    // Closes the seat's bidding whatever it bid, so the turn simply moves on.
    seat(currentPlayer).canSelectBid = false;
    return getNextPlayerId(currentPlayer);
}

}  // namespace tessel::offline
