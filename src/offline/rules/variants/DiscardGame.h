#pragma once

#include "offline/rules/variants/BiddingGame.h"

namespace tessel::offline {

/// Discard Batak for three: after naming the trump, the bid winner buries four cards and takes the ground cards.
class DiscardGame : public BiddingGame {
public:
    explicit DiscardGame(Setup setup);

    void startRound() override;
    void autoPlay() override;

    /// Buries four different cards of the hand as it was dealt.
    void digInCards(Cards diggedInCards);
    /// Judges a dig-in request: 1 when it is legal, 0 when it is late or names other cards, -1 for a wrong count.
    int isHackingDigIn(CardSpan cards, int playerId) const;

protected:
    void setCurrentAvailableMoves(int playerId) override;
    void finishRound() override;

private:
    void checkDigIn(CardSpan cards) const;

    bool cardsDiggedIn = false;
};

}  // namespace tessel::offline
