/*
 * Declares a menu that pays out on each way of leaving it: both buttons and the video lead to one
 * private claim method, and the back action is disabled.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/rewards/DailyReward.h"
#include "store/videos/BaseRewardedVideoBtn.h"
#include "ui/features/DelayedButton.h"
#include "ui/highlights/SequenceHighlight.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::rewards {

/// The daily chip bonus, which grows with the days in a row, the level and the Facebook buddies.
class LoyaltyBonusMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, content);
    SCENE_TEMPLATE(dayTemplate);
    // In seconds, measured from the start of BuildStrip; beyond it the strip waits a frame after
    // each day.
    SCENE_VALUE(float, timeBudget, 0.1f);
    SCENE_REF(QQuickItem, rewardedBtn);
    SCENE_REF(tessel::store::BaseRewardedVideoBtn, rewardedVideoBtn);
    SCENE_REF(DelayedButton, delayedButton);
    SCENE_REF(SequenceHighlightStack, highlightStack);
    SCENE_REF(Button, collectBtn);
    SCENE_REF(Button, closeBtn);
    SCENE_REF(LocalizationText, helloText);
    SCENE_REF(LocalizationText, dayInRowText);
    SCENE_REF(LocalizationText, levelMultiplierText);
    SCENE_REF(LocalizationText, friendMultiplierText);
    SCENE_REF(Label, dailyBonusValueText);
    SCENE_REF(Label, levelBonusValueText);
    SCENE_REF(Label, friendValueText);
    SCENE_REF(Label, collectTotalValueText);

public:
    // Chip amounts: totalBonus is the sum of the three parts, and watchBonus is that sum raised by
    // the video multiplier. Each is paid as it stands, not added to the other.
    struct Amounts {
        qint64 daily = 0;
        qint64 levelPart = 0;
        qint64 friendPart = 0;
        qint64 totalBonus = 0;
        qint64 watchBonus = 0;
    };
    static Amounts AmountsOf(const DailyRewardViewModel& record);

    /// The back key cannot close it: closing is collecting.
    /// The lobby tour's steps on this screen.
    SequenceHighlightStack& HighlightStack() const { return *highlightStack; }
    // ClaimReward leaves through BaseOfMenu::ReturnPreviousMenu instead, so an ordinary call to
    // this one has no effect.
    void ReturnPreviousMenu() override {}
    void OnClaimReward() { ClaimReward(false); }
    void OnCloseButtonClick();

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void SetPopupData(const DailyRewardViewModel& record);
    Routine BuildStrip();
    void ClaimReward(bool watched);

    // Empty until OnCreated fills it; the strip and OnAfterHide use it unchecked.
    std::optional<ObjectPool> pool;
    // Kept so that OnBeforeHide can stop a strip that is still being built.
    RoutineHandle building;
    // Set on each showing by SetPopupData, and read when the player claims.
    Amounts amounts;
    bool isContinueCreateItems = false;
    bool isClosedWithButton = false;
};

}  // namespace tessel::rewards
