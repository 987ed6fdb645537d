/*
 * Draws the ladder of video prizes from the account's series. Opening the screen, a series claim
 * event and the end of the countdown all lead to RefreshItems, which sets the countdown, lock,
 * layout, scroll position and prizes from the current data. The claim listener and the timer are
 * stopped before hiding, so neither refreshes a hidden screen.
 */
#include "store/videos/VideoSeries.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/VideoSeriesResponse.h"

namespace tessel::store {
namespace {

constexpr int prizesInView = 10;

VideoSeriesPrize::RewardedStatus StatusOf(int step, int nextStep) {
    using enum VideoSeriesPrize::RewardedStatus;
    // With next step 3, step 2 is already rewarded, 3 is next in line and 4 is available.
    if (step == nextStep) return NEXT_IN_LINE;
    return step < nextStep ? ALREADY_REWARDED : AVAILABLE;
}

}  // namespace

void VideoSeries::OnCreated() {
    timer.SetOnElapsed([this](Timer&) { timeLeftTxt->SetParams({timer.ToStringHHDDMM()}); });
    timer.SetOnTimeOver([this](Timer&) { RefreshItems(); });
    pool.emplace(smallPrizeGO, smallPrizeParent, 10, 50, true);
}

void VideoSeries::OnAfterShow(Callback onComplete, const std::any& param) {
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    SFSObserver::Instance().OnClaimVideoSeries.AddListener(this, &VideoSeries::OnClaimVideoSeries);
    RefreshItems(true);
}

void VideoSeries::OnBeforeHide(Answer onComplete) {
    SFSObserver::Instance().OnClaimVideoSeries.RemoveListener(this, &VideoSeries::OnClaimVideoSeries);
    timer.Stop();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void VideoSeries::RefreshItems(bool isFirstOpen) {
    const VideoSeriesResponse& series = Require(GameManager::Account(), "The account")->VideoSeries();
    ShowTimeLeft(series);
    SetIsLocked(series.IsLockedForTimePeriods());

    // The last step is the big prize.
    const int smallPrizeCount = int(series.SeriesSteps().size()) - 1;
    // An empty series gives -1 here: scrolling is turned off and ShowPrizes hides the big prize.
    Arrange(smallPrizeCount);
    // With 14 small prizes, index 11 scrolls to 1 and index 4 to 0.
    ScrollTo(smallPrizeCount > prizesInView && series.Index() > prizesInView ? 1 : 0, isFirstOpen);
    ShowPrizes(series);
}

void VideoSeries::ShowTimeLeft(const VideoSeriesResponse& series) {
    const qint64 remainingMs = series.RemainingTime().RemainingTime();
    timeLeftTxt->SetActive(remainingMs > 0);
    // Stopped first, so a countdown from an earlier refresh does not run on when no time is left.
    timer.Stop();
    if (remainingMs > 0) timer.Start(double(remainingMs));
}

void VideoSeries::Arrange(int smallPrizeCount) {
    // Both bounds are inclusive and the first match wins; without a match the previous layout
    // stays.
    const auto layout = std::ranges::find_if(smallPrizeAlignments, [=](const SmallPrizeAttribute* candidate) {
        return candidate->minStepCount <= smallPrizeCount && smallPrizeCount <= candidate->maxStepCount;
    });
    if (layout != smallPrizeAlignments.end()) SetGridLayout(*layout);
    scrollRect->SetScrollable(smallPrizeCount > prizesInView);
}

void VideoSeries::ScrollTo(float position, bool isFirstOpen) {
    const auto scroll = [this](float value) { scrollRect->SetHorizontalPosition(value); };
    // Ends a scroll still running from an earlier refresh, which would otherwise move the same
    // position.
    Tweens::KillAll(scrollRect);
    Tweens::Value(scrollRect, scrollRect->HorizontalPosition(), position, 0.4f, scroll)
        .SetDelay(isFirstOpen ? 0.35f : 0);
}

void VideoSeries::ShowPrizes(const VideoSeriesResponse& series) {
    const auto& steps = series.SeriesSteps();
    pool->ResetObjects();
    bigPrize->SetActive(!steps.empty());
    for (int step = 0; step < std::ssize(steps); ++step) {
        // Of 15 steps, 0 to 13 use pooled prizes and 14 the big one.
        VideoSeriesPrize* prize = step + 1 == std::ssize(steps) ? bigPrize : pool->GetObject<VideoSeriesPrize>();
        prize->SetReward(steps[step]);
        prize->SetState(StatusOf(step, series.Index()));
    }
}

}  // namespace tessel::store
