#pragma once

#include <array>

#include "offline/rules/variants/DiscardGame.h"

namespace tessel::offline {

/// 3-5-8: no bidding, but targets of 3, 5 and 8 tricks. A seat that beat its target in the last round gives that many
/// cards to the seats that fell short, and takes back their highest cards of the same suits.
class ThreeFiveEight : public DiscardGame {
public:
    /// The targets, given in turn order from the round starter. The seat that must take the most names trump.
    static constexpr int mostLessBidForPlayer = 3;
    static constexpr int middleBidForPlayer = 5;
    static constexpr int mostHighBidForPlayer = 8;

    using DiscardGame::DiscardGame;

    void autoPlay() override;

    /// The seat to move gives each victim the cards listed under that victim's seat.
    void selectCardForSwap(int perpetratorPlayerId, const std::map<int, Cards>& willSwappedCardAndVictims);
    bool canSwapCard() const;
    /// Last round's tricks over the target, less what has been swapped since.
    int getPlayerLastScore(int playerId) const { return lastRoundNegPosPoints.at(playerId - 1); }
    /// The seat to move once the targets are given.
    int getOrder() const;

protected:
    int assignRoundPoints(int currentPoint, int bid) override;
    void setCurrentAvailableMoves(int playerId) override;
    void finishGame() override;

private:
    void giveTargets();
    /// By victim, how many tricks it fell short.
    std::map<int, int> getShortfalls() const;
    /// Deals the cards out to the victims in seat order, each up to its shortfall.
    std::map<int, Cards> shareAmongVictims(CardSpan cards) const;
    void checkSwap(int giverId, const std::map<int, Cards>& cardsByVictim, CardSpan cards) const;
    SwapCardDataModel exchange(int giverId, int victimId, const Cards& givenCards, bool isCardByCard);

    std::array<int, 3> lastRoundNegPosPoints{};
};

}  // namespace tessel::offline
