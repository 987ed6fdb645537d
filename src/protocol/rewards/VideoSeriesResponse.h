#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// A ladder of prizes for watching videos. It starts over when its period has passed.
class VideoSeriesResponse : public ServerResponse {
public:
    /// What is left of the period.
    const CountdownTimer& RemainingTime() const { return remainingTime; }
    const std::vector<std::vector<ProductItem>>& SeriesSteps() const { return seriesSteps; }

    /// The next step to take.
    int Index() const { return remainingTime.IsBiggerThenZero() ? index : 0; }
    void SetIndex(int value) { index = value; }

    bool IsActive() const { return !seriesSteps.empty(); }
    /// Every step of this period is taken.
    bool IsLockedForTimePeriods() const;
    std::vector<ProductItem> GetNextStepRewards() const;

private:
    void Parse(const SFSObject& data) override;

    int index = 0;
    CountdownTimer remainingTime;
    std::vector<std::vector<ProductItem>> seriesSteps;
};

}  // namespace tessel
