#pragma once

#include "app/localization/LocalizationText.h"
#include "app/vocabulary/Products.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/products/ProductItem.h"
#include "store/ads/objects/AdEventArgs.h"
#include "ui/states/UIColorGroup.h"

namespace tessel::store {

/// Preloads the video of one placement, shows it at a tap on `btn`, and tells its screen how it ended.
class BaseRewardedVideoBtn : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(AD_PLACES, adPlace, AD_PLACES::main_lobby_rewarded_video);
    SCENE_REF(Button, btn);
    /// Shown only while the server allows videos; this node when left out.
    SCENE_OPTIONAL(QQuickItem, parentGO);
    SCENE_OPTIONAL(UIColorGroup, btnColorState);
    SCENE_OPTIONAL(QQuickItem, loadingObj);
    /// Takes the amount as its parameter, where there is no `btnRewardText`.
    SCENE_OPTIONAL(LocalizationText, btnRewardLocalizationText);
    SCENE_OPTIONAL(LocalizationText, morePercentFlag);

public:
    virtual void OnWatchRewardClicked();
    void LoadAd();
    /// Shows the raised reward, and makes `onVideoCompleted` the only listener of OnVideoCompleted.
    void SetProp(qint64 reward, float rewardMultiplier, Callback onVideoCompleted);
    /// The same for a prize that need not be chips: the raised amount is written in the prize's own unit.
    void SetProp(const ProductItem& reward, float rewardMultiplier, Callback onVideoCompleted);

    bool IsRewardedVideoLoaded() const;
    /// A preload in the background leaves it available.
    bool IsBtnAvailable() const;
    Button* RewardedVideoButton() const { return btn; }
    QQuickItem* ParentGO() { return parentGO ? parentGO : this; }

    Event<RewardedVideoShowCompleteArgs> OnVideoCompleted;
    Event<RewardedVideoShowCompleteArgs> OnVideoFailed;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

    SCENE_OPTIONAL(Label, btnRewardText);
    Subscriptions listening;

private:
    static constexpr int maxfailLoadCount = 1;

    QString Place() const { return EnumName(adPlace); }
    void SetAdRequestInProgress(bool isInProgress);
    void ShowVideo();
    void OnLoadComplete(const RewardedVideoLoadCompleteArgs& load);
    void OnShowComplete(const RewardedVideoShowCompleteArgs& show);
    void ShowReward(const QString& amount, float rewardMultiplier, Callback onVideoCompleted);

    bool adRequestInProgress = false;
    /// The player has tapped, and waits for the video.
    bool isRequested = false;
    int failLoadCount = 0;
};

}  // namespace tessel::store
