#pragma once

#include "offline/rules/bots/BiddingAIv2.h"

namespace tessel::offline {

/// The same play without peeking: what later seats hold is inferred from the finished tricks.
class BiddingAIv3 : public BiddingAIv2 {
public:
    using BiddingAIv2::BiddingAIv2;

protected:
    int gapPlayerStrategy() const override;
    bool isAnyPlayerRuffs(int suit) const override;

private:
    /// The largest bound of the later seats. Card ids compare as plain numbers, so NoBound wins.
    int possiblyHasBiggerTrump() const;
    int possiblyHasBiggerSuit(int suit) const;
    int boundOfLaterSeats() const;
};

}  // namespace tessel::offline
