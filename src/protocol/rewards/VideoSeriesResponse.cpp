/*
 * Reads the video prize ladder from a server answer and works out which step comes next, and
 * whether the ladder is used up until its countdown ends.
 */
#include "protocol/rewards/VideoSeriesResponse.h"

#include "net/CommandRegistry.h"

namespace tessel {
namespace {

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::REWARDED_VIDEO_SERIES_RESPONSE, hub.OnClaimVideoSeries);
});

}  // namespace

bool VideoSeriesResponse::IsLockedForTimePeriods() const {
    // With 3 steps, index 3 locks while time remains; once the countdown ends Index() gives 0, so
    // the lock lifts without a new answer.
    return remainingTime.IsBiggerThenZero() && Index() >= std::ssize(seriesSteps);
}

std::vector<ProductItem> VideoSeriesResponse::GetNextStepRewards() const {
    // With no steps the upper bound below would be -1, which std::clamp does not allow. A used-up
    // ladder yields its last step.
    if (seriesSteps.empty()) return {};
    return seriesSteps[std::clamp(Index(), 0, int(seriesSteps.size()) - 1)];
}

void VideoSeriesResponse::Parse(const SFSObject& data) {
    index = data.Get<int>("p");
    remainingTime.SetRemainingTime(data.Get<qint64>("rt"));

    const auto series = data.Find<SFSObject>("s");
    if (!series) return;
    for (const sfs::SFSValue& step : series->Require<SFSArray>("r")) {
        seriesSteps.push_back(ProductItem::ToList(step.As<SFSArray>()));
    }
}

}  // namespace tessel
