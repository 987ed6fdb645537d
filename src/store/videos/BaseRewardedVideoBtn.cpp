/*
 * Drives the video of one placement from preload to reward. Activation starts a background load
 * where the settings allow it; a tap sets `isRequested` and shows the loaded video, or loads one
 * first. The ad layer's events carry a place, and the handlers ignore those of other placements.
 * When a show ends, the completed or failed listeners run and the next video is loaded. SetProp
 * writes the raised amount and installs the listener that is told of completion.
 */
#include "store/videos/BaseRewardedVideoBtn.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/ads/AdMedian.h"
#include "store/ads/AdMedianHelper.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::store {
namespace {

/// The reward with its bonus, in single precision and cut to a whole number as the button has always shown it.
qint64 RaisedReward(qint64 reward, float rewardMultiplier) {
    // With 10 and 0.25 the bonus of 2.5 is cut to 2, giving 12. Rewards above 16777216 may be
    // rounded by the conversion to float.
    return reward + qint64(float(reward) * rewardMultiplier);
}

AdMedian& Ads() {
    return *Require(GameManager::Admedian(), "The ad layer");
}

}  // namespace

void BaseRewardedVideoBtn::OnCreated() {
    btn->OnClick.AddListener(this, &BaseRewardedVideoBtn::OnWatchRewardClicked);
}

void BaseRewardedVideoBtn::OnActivated() {
    // Load events are not heard while inactive, so a video that finished loading meanwhile is
    // noticed here.
    SetAdRequestInProgress(adRequestInProgress && !IsRewardedVideoLoaded());
    listening.Add(Ads().OnRewardedVideoLoadCompleteEvent, this, &BaseRewardedVideoBtn::OnLoadComplete);
    listening.Add(Ads().OnRewardedVideoShowCompleteEvent, this, &BaseRewardedVideoBtn::OnShowComplete);

    const auto settings = GameManager::OnlineGameSettings();
    const bool isEnabled = settings && settings->AdConfigs().RewardedVideoEnable();
    Scene::SetActive(ParentGO(), isEnabled);
    if (isEnabled && Ads().IsAutoLoadEnable() && !adRequestInProgress) LoadAd();
}

bool BaseRewardedVideoBtn::IsRewardedVideoLoaded() const {
    return Ads().IsRewardedVideoLoaded(Place());
}

bool BaseRewardedVideoBtn::IsBtnAvailable() const {
    return Ads().IsInit() && !(adRequestInProgress && isRequested);
}

void BaseRewardedVideoBtn::SetAdRequestInProgress(bool isInProgress) {
    adRequestInProgress = isInProgress;
    btn->SetInteractable(IsBtnAvailable());
    if (btnColorState) btnColorState->SetState(IsBtnAvailable() ? 1 : 0);
    Scene::SetActive(loadingObj, !IsBtnAvailable());
}

void BaseRewardedVideoBtn::LoadAd() {
    if (IsRewardedVideoLoaded()) return;
    // A load already under way is not asked for again, yet the state is set once more below,
    // because a tap during a preload must now disable the button.
    if (!adRequestInProgress) GameManager::AdmedianHelper()->LoadRewardedVideo(Place());
    SetAdRequestInProgress(true);
    Logger::LogInfo("Loading rewarded video.");
}

void BaseRewardedVideoBtn::OnWatchRewardClicked() {
    Logger::LogInfo("User clicked on rewarded video on " + Place() + ".");
    if (MenuManager::IsMenuShowing(Menus::GameTable))
        return InGameNotification::AddWithLocalization("REWARD.GAME_TABLE_NOTIFICATION");
    Logger::LogInfo("User click passed through on rewarded video for " + Place() + ".");
    isRequested = true;
    IsRewardedVideoLoaded() ? ShowVideo() : LoadAd();
}

void BaseRewardedVideoBtn::OnLoadComplete(const RewardedVideoLoadCompleteArgs& load) {
    if (load.Place != Place()) return;
    // Cleared before the retry, since LoadAd sends no request while one is marked as running.
    SetAdRequestInProgress(false);
    if (load.IsSuccess) {
        Logger::LogInfo("Rewarded video load complete for " + Place() + ".");
        return ShowVideo();
    }
    // The first failure compares 0 < 1 and loads again; the second compares 1 < 1 and stops.
    // `isRequested` stays set across the retry, so a waiting player still gets the video.
    if (failLoadCount++ < maxfailLoadCount) LoadAd();
    Logger::LogInfo(QString("Loading rewarded video on %1 failed! Fail count is %2. IsRequested? %3.")
                        .arg(Place(), QString::number(failLoadCount), StringUtils::ElementText(isRequested)));
}

void BaseRewardedVideoBtn::ShowVideo() {
    // Reads and clears the flag in one step, so one tap plays one video, and a preload that
    // finishes without a tap plays none.
    if (!std::exchange(isRequested, false)) return;
    MenuManager::Loading(true);
    Ads().ShowRewardedVideo(Place());
    EngineSmartFoxManager::RefreshIdleTime();
}

void BaseRewardedVideoBtn::OnShowComplete(const RewardedVideoShowCompleteArgs& show) {
    if (show.Place != Place()) return;
    MenuManager::Loading(false);
    (show.IsCompleted ? OnVideoCompleted : OnVideoFailed).Execute(show);
    LoadAd();
    Logger::LogInfo("Rewarded video show completed.");
}

void BaseRewardedVideoBtn::SetProp(qint64 reward, float rewardMultiplier, Callback onVideoCompleted) {
    ShowReward(ProductStringUtils::ChipToString(RaisedReward(reward, rewardMultiplier)), rewardMultiplier,
               std::move(onVideoCompleted));
}

void BaseRewardedVideoBtn::SetProp(const ProductItem& reward, float rewardMultiplier, Callback onVideoCompleted) {
    if (reward.ProductType() == PRODUCT_TYPES::CHIP) {
        // Passes the unraised value, because the called overload adds the bonus itself.
        return SetProp(reward.Value(), rewardMultiplier, std::move(onVideoCompleted));
    }
    // Tessel money or pieces as chips would offer "$10" for a video that pays ten coins.
    const ProductItem raised(reward.ProductType(), RaisedReward(reward.Value(), rewardMultiplier));
    ShowReward(raised.ToStringProductValue(false, true, true), rewardMultiplier, std::move(onVideoCompleted));
}

void BaseRewardedVideoBtn::ShowReward(const QString& amount, float rewardMultiplier, Callback onVideoCompleted) {
    // This also removes the claim handler that RewardedVideoBtn attaches in OnActivated.
    OnVideoCompleted.RemoveAllListeners();
    if (onVideoCompleted) OnVideoCompleted.AddListener(this, std::move(onVideoCompleted));

    if (btnRewardText) {
        btnRewardText->SetText(amount);
    } else if (btnRewardLocalizationText) {
        btnRewardLocalizationText->SetParams({amount});
    }

    if (!morePercentFlag) return;
    if (rewardMultiplier == 0) return morePercentFlag->SetKeyAndParams("FREE", {});
    // A multiplier of 0.25 is shown as 25.
    morePercentFlag->SetKeyAndParams("LOYALTY_BONUS.PERCENT_MORE", {double(rewardMultiplier * 100)});
}

}  // namespace tessel::store
