#pragma once

#include "games/okey/rules/sorting/Okey101Sort.h"

namespace tessel {
class Random;
}

namespace tessel::okey {

/// A developer's aid: times the Okey 101 search on random hands and logs each hand with its arrangement.
class PerformanceTestClass {
public:
    static constexpr int TrialCount = 1000;

    /// `random` must outlive the harness.
    explicit PerformanceTestClass(Random& random) : random(random) {}

    /// Runs every trial, then logs the total and the longest time.
    void Start();

    void FillDeck();
    void ResetDeck();
    int GetTileFromDeck();
    /// A tile that can be the okey.
    int GetSpecialTileFromDeck();

private:
    void PerformanceTest();
    void RunTrial();

    Random& random;
    Okey101Sort okey101AI;
    Tiles deck;
    Tiles hand;
    /// In seconds.
    double highestSortDuration = 0;
};

}  // namespace tessel::okey
