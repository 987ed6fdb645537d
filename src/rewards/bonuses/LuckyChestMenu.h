/*
 * Declares the chest menu, whose state covers one showing and is reset in OnAfterShow.
 */
#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "store/videos/BaseRewardedVideoBtn.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class LuckyChestResponse;
}

namespace tessel::rewards {

/// A chest that a video opens; the server draws what is inside and credits it when it answers.
class LuckyChestMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, rewardsTxt);
    SCENE_REF(ClipAnimator, collectAnimator);
    SCENE_REF(tessel::store::BaseRewardedVideoBtn, rewardedVideoBtn);
    SCENE_REF(Button, claimBtn);
    SCENE_VALUE(QString, animatorBoolName, "SetStartState");
    SCENE_STATE(bool, isClosedChest, SetIsClosedChest, true);
    SCENE_STATE(bool, showsClaim, SetShowsClaim, false);

public:
    void OnClaimRewardBtnClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void OnVideoWatched();
    void OnChestOpened(const LuckyChestResponse& answer);
    void Claim();

    // Empty before a chest is opened, true while an opened chest still has to be shown on the
    // claim screen, and false once that is done.
    std::optional<bool> needClaimAnim;
    // The chip balance from when the menu was shown, not from when the player claims.
    qint64 claimMenuStartChip = 0;
    // True while the listeners added in OnAfterShow are in place.
    bool isShown = false;
};

}  // namespace tessel::rewards
