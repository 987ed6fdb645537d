#pragma once

#include "rewards/fortune_wheel/BaseOfWheelTabItem.h"
#include "store/videos/BaseRewardedVideoBtn.h"

namespace tessel::rewards {

/// The free wheel: one spin whenever the server's time has come, its prize raised by a video or a share.
class FortuneWheelTabItem : public BaseOfWheelTabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, claimBtn);
    SCENE_REF(Label, claimBtnText);
    SCENE_REF(Picture, claimBtnIcon);
    SCENE_LIST(tessel::SpriteByProduct, claimIcons);
    SCENE_OPTIONAL(Button, shareBtn);
    SCENE_REF(tessel::store::BaseRewardedVideoBtn, rewardedVideoBtn);
    SCENE_VALUE(float, autoSpinTime, 15);
    SCENE_STATE(bool, isSpinAvailable, SetIsSpinAvailable, false);

public:
    /// The prize times the factor, rounded to the nearest whole amount, ties to even.
    static qint64 RaisedValue(qint64 value, float factor);

    void OnSpinBtnClicked() override;
    void OnClaimBtnClicked() { ClaimReward(false); }
    void OnShareBtnClicked();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateSpinButton() override;
    void SendRunRequest() override;
    FortuneWheelItems ItemData() const override;
    qint64 RemainingTime() const override;
    QString ChangedVariable() const override { return "next_spin_time"; }
    bool HasWheel() const override;
    void OnRewardClaimed() override;

private:
    void OnAnswer(const std::shared_ptr<RunFortuneWheelResponse>& answer);
    void ClaimReward(bool extra);
    Routine AutoSpin();

    RoutineHandle autoSpin;
};

}  // namespace tessel::rewards
