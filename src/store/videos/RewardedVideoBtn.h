#pragma once

#include "protocol/products/ProductItem.h"
#include "store/videos/BaseRewardedVideoBtn.h"

namespace tessel::store {

/// A video button that pays by itself: a fixed number of chips, or the next step of the video series.
class RewardedVideoBtn : public BaseRewardedVideoBtn {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsDirectRewardedVideo();
    /// Nothing for a series without steps.
    static std::optional<ProductItem> CurrentReward();

    void OnWatchRewardClicked() override;
    virtual void UpdateRewardTxt();

protected:
    void OnActivated() override;

private:
    void OnVideoCompletedCallBack();
    void NavigateAdRewardClaim();
};

}  // namespace tessel::store
