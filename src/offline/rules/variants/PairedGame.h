#pragma once

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {

/// Paired Batak: seats 1 and 3 against 2 and 4, each side scored on its lower seat. The bid winner's partner lays its
/// hand open; who answers for that hand is the owner's affair.
class PairedGame : public BatakBase {
public:
    explicit PairedGame(Setup setup);

    void startRound() override;
    /// The pot belongs to the side, which plays on.
    void onPlayerLeft(int playerId) override {}
    int isHacking(int cardId, int playerId) const override;

    int getHandOpener() const override { return handOpener; }
    std::optional<Cards> getOpenedCards() const override;
    std::optional<Cards> getPairCards(int playerId) const override;
    int getTurnWinner(int playerId) const override;

protected:
    int assignRoundPoints(int currentPoint, int bid) override;
    void updateMinBid(int bidWinner) override;
    void fireOnTrumpSelected(const SelectTrumpSuitModel& selectTrump) override;

private:
    int handOpener = -1;
};

}  // namespace tessel::offline
