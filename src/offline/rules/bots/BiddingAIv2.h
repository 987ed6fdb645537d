#pragma once

#include "offline/rules/bots/BaseAIv2.h"

namespace tessel::offline {

/// The card play of the games without partners. This generation looks into the hands of the seats after it.
class BiddingAIv2 : public BaseAIv2 {
public:
    static constexpr BotTuning BiddingTuning{{2.5f, 0.125f}, 2.2f, 5};

    explicit BiddingAIv2(const BotTuning& tuning = BiddingTuning) : BaseAIv2(tuning) {}

protected:
    int starterPlayerStrategy() const override;
    int gapPlayerStrategy() const override;
    /// Whether a seat that is still to play would trump this suit.
    virtual bool isAnyPlayerRuffs(int suit) const;

private:
    Choice drawTrumps() const;
    Choice probeSideSuit() const;
    Choice shortenSideSuit() const;
    Choice cashSideSuit() const;

    bool ruffs(int playerId, int suit) const;
    bool isThereAnyBiggerCard(int suit, int cardId) const;
    int cheapestSureWinner() const;
    int outruffLaterSeats() const;
};

}  // namespace tessel::offline
