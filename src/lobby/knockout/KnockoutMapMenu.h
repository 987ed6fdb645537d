#pragma once

#include <QQmlComponent>
#include <optional>

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "app/timers/Timer.h"
#include "app/vocabulary/Games.h"
#include "lobby/knockout/KnockOutMapFeeItem.h"
#include "lobby/knockout/KnockoutInsufficientLivePopover.h"
#include "lobby/knockout/KnockoutPath.h"
#include "lobby/knockout/KnockoutPlayer.h"
#include "lobby/knockout/KnockoutStageItem.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "ui/buttons/CustomButton.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel {
class BaseOfRewardResponse;
class KnockOutUserVariables;
class KnockoutConfigViewModel;
struct MenuChangeArgs;
}  // namespace tessel

namespace tessel::lobby {

/// The knockout tournament: its stages on a road with the player's marker and lives, the prize, the time left, the
/// entrance fees and the way in. The player's "knockout" variable drives it, since entering has no answer of its own.
class KnockoutMapMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CustomButton, startBtn);
    /// Over BUTTON_STATES.
    SCENE_REF(UIUpdaterByState, buttonUpdater);
    SCENE_REF(Label, rewardTxt);
    SCENE_REF(LocalizationText, startBtnPlayText);
    SCENE_REF(Label, infoText);
    SCENE_REF(Button, rulesBtn);
    /// The entrance fees' panel, with the clips and triggers "Open" and "Close".
    SCENE_REF(ClipAnimator, payEntranceAnimator);
    SCENE_VALUE(QString, animatorOpen, "Open");
    SCENE_VALUE(QString, animatorClose, "Close");
    SCENE_REF(KnockoutInsufficientLivePopover, insufficientLivePopover);
    SCENE_TEMPLATE(feeItemTemplate);
    SCENE_REF(QQuickItem, contentTransform);
    SCENE_REF(UIToggleGroupControl, toggleGroupControl);
    /// Its children are the road's way points, in order.
    SCENE_REF(QQuickItem, pathPointsParent);
    SCENE_TEMPLATE(stageTemplate);
    SCENE_REF(QQuickItem, stagesParent);
    /// Stands at the road's start.
    SCENE_OPTIONAL(QQuickItem, ghostForPath);
    SCENE_REF(KnockoutPlayer, player);

public:
    NESTED_ENUM(BUTTON_STATES, PLAY = 0, START = 1, INSUFFICIENT_LIVE = 2);

    KnockoutMapMenu();

    /// Opens the map, or tells the player why it stays shut. A mission for one game names it.
    static void Navigate(std::optional<GAME_TYPES> expectedGameType = {});
    /// Whether the player holds an entry that can still be played: with a life, or while one can be bought.
    static bool IsKnockoutAvailable();

    /// To the lobby, leaving an info box open.
    void ReturnPreviousMenu() override;

    void OnStartBtnClicked();
    void OnRulesBtnClicked();
    void OnToggleChange(int index);

    BUTTON_STATES CurrentButtonState() const { return currentBtnState; }
    int SelectedBetAmountIndex() const { return selectedBetAmountIndex; }
    const QList<KnockoutStageItem*>& Stages() const { return stages; }
    const QList<KnockOutMapFeeItem*>& FeeItems() const { return items; }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    static const KnockoutConfigViewModel& KnockoutConfig();
    static const KnockOutUserVariables* KnockOut();

    void SetStartButtonState(BUTTON_STATES state);
    bool IsPanelOpen() const { return payEntranceAnimator->IsInState(animatorOpen); }
    void CreatePath();
    void UpdateView();
    void UpdateFinishUntil();
    void UpdateInfoText(bool changeText);
    void ShowInsufficientLivePopover();
    void InitializeFeeItems(int selectedIndex);
    void StartWithSelectedFee();
    void CheckFirstOpen();
    Routine OpenRulesOnceShown();
    void TimeOverCloseMenu();
    void OnTimerComplete();
    void OnTimerStep();
    void OnMenuChange(const MenuChangeArgs& change);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnAddReward(const std::shared_ptr<BaseOfRewardResponse>& reward);
    void OnKnockoutMatched() { izIrarado = true; }

    QList<KnockOutMapFeeItem*> items;
    QList<KnockoutStageItem*> stages;
    std::optional<ObjectPool> stagePool;
    KnockoutPath pathTween;
    Timer timer;
    BUTTON_STATES currentBtnState = BUTTON_STATES::START;
    int selectedBetAmountIndex = -1;
    /// The stage that the marker last stood on, kept over hides; -1 until it is first placed.
    int lastStage = -1;
    QString timeText;
    QString baseInfoText;
    bool autoStart = false;
    bool requestInProgress = false;
    /// A match was found, so the table's music follows.
    bool izIrarado = false;
    Subscriptions listening;
};

}  // namespace tessel::lobby
