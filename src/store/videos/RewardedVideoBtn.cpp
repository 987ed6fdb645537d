/*
 * Turns a watched video into a reward claim. Remote config selects a direct chip reward or a step
 * of the video series, and the choice is read anew for the text, the tap and the claim. In series
 * mode a tap is turned away while the series is inactive or locked; otherwise the base class runs
 * the video, and its completion event leads to the claim menu. The server request is sent when
 * that menu reports its animation complete.
 */
#include "store/videos/RewardedVideoBtn.h"

#include "app/GameManager.h"
#include "app/remote_config/RemoteConfigManager.h"
#include "app/toasts/InGameNotification.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/VideoSeriesResponse.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/zone/PaymentMessages.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::store {
namespace {

using rewards::COLLECT_UI_TYPES;
using rewards::RewardClaimMenu;

// Needs loaded game settings; CurrentReward tests for them before it calls.
ProductItem DirectRewardVideoReward() {
    return {PRODUCT_TYPES::CHIP, GameManager::OnlineGameSettings()->AdConfigs().RewardedVideoReward()};
}

VideoSeriesResponse& Series() {
    return Require(GameManager::Account(), "The account")->VideoSeries();
}

RewardClaimMenu::Args DirectClaim() {
    RewardClaimMenu::Args args(std::vector{DirectRewardVideoReward()}, {}, {}, COLLECT_UI_TYPES::REWARDED_VIDEO);
    args.OnAnimComplete = [] { RewardForAdsRequest().Send(); };
    return args;
}

RewardClaimMenu::Args TakeSeriesStep() {
    // The rewards are read before the index moves on, so they are those of the step just earned.
    // An index of 2 becomes 3, and the series screen opened below then shows step 2 as taken and
    // step 3 as next.
    RewardClaimMenu::Args args(Series().GetNextStepRewards(), {}, {}, COLLECT_UI_TYPES::NONE);
    Series().SetIndex(Series().Index() + 1);
    args.OnAnimComplete = [] {
        MenuManager::NavigateTo(Menus::VideoSeries);
        RewardedVideoSeriesRequest().Send();
    };
    return args;
}

}  // namespace

bool RewardedVideoBtn::IsDirectRewardedVideo() {
    // A missing setting counts as 0, the direct reward.
    return RemoteConfigManager::GetConfig<int>(RemoteConfigKeys::REWARDED_VIDEO_REWARD_TYPE, 0) == 0;
}

std::optional<ProductItem> RewardedVideoBtn::CurrentReward() {
    if (!GameManager::Account() || !GameManager::OnlineGameSettings()) return std::nullopt;
    if (IsDirectRewardedVideo()) return DirectRewardVideoReward();
    const std::vector<ProductItem> step = Series().GetNextStepRewards();
    return step.empty() ? std::nullopt : std::optional(step.front());
}

void RewardedVideoBtn::OnActivated() {
    BaseRewardedVideoBtn::OnActivated();
    // Added at each activation, because OnDeactivated clears `listening`.
    listening.Add(OnVideoCompleted, this, &RewardedVideoBtn::OnVideoCompletedCallBack);
    UpdateRewardTxt();
    if (!IsDirectRewardedVideo())
        listening.Add(SFSObserver::Instance().OnClaimVideoSeries, this, &RewardedVideoBtn::UpdateRewardTxt);
}

void RewardedVideoBtn::UpdateRewardTxt() {
    const std::optional<ProductItem> reward = CurrentReward();
    if (btnRewardText) btnRewardText->SetMarkup(reward ? reward->ToStringProductValue(false, false, true) : QString());
}

void RewardedVideoBtn::OnWatchRewardClicked() {
    if (!IsDirectRewardedVideo()) {
        if (!Series().IsActive()) return InGameNotification::AddWithLocalizationUnique("VIDEO_SERIES.NOT_AVAILABLE");
        if (Series().IsLockedForTimePeriods()) {
            InGameNotification::AddWithLocalizationUnique("VIDEO_SERIES.TIME_LEFT_NOTIF", SOUNDS::NOTIFICATION_BAR,
                                                          {Series().RemainingTime().ToStringHHMMSS()});
            return MenuManager::NavigateTo(Menus::VideoSeries);
        }
    }
    BaseRewardedVideoBtn::OnWatchRewardClicked();
}

void RewardedVideoBtn::OnVideoCompletedCallBack() {
    // Without a connection no claim is opened and the series index does not move.
    if (EngineSmartFoxManager::IsConnected()) NavigateAdRewardClaim();
}

void RewardedVideoBtn::NavigateAdRewardClaim() {
    // Only the chosen builder runs, which matters because TakeSeriesStep moves the index.
    MenuManager::NavigateTo(Menus::RewardClaim, IsDirectRewardedVideo() ? DirectClaim() : TakeSeriesStep());
}

}  // namespace tessel::store
