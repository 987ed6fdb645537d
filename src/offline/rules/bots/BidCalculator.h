#pragma once

#include "offline/rules/Card.h"

namespace tessel::offline {

/// Estimates how many tricks a hand takes.
struct BidCalculator {
    /// The worth of one suit's cards. Each card of an unbroken run from the ace is a trick; every gap halves the
    /// cards below it, which earn from the suit's length instead. Pass the trump suit's worth for a side suit, else -1.
    float getBidForSuit(CardSpan cards, float trumpBidValue) const;
    /// 1 for a suit headed by the ace, halved for every rank that is missing from the top.
    static float getInitialPointOf(CardSpan cards);
    float bid(CardSpan hand, int trump) const;
    int getBestSuitOn(CardSpan hand) const;
    float getMaxBidValue(CardSpan hand) const { return bid(hand, getBestSuitOn(hand)); }

    /// A side suit's length counts only beside trumps worth more than this...
    float minTrumpFactor = 2.5f;
    /// ...and only when it is headed higher than this, or long.
    float minInitialPoint = 0.0125f;
};

}  // namespace tessel::offline
