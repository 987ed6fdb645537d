#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "rewards/fortune_wheel/FortuneWheelItem.h"
#include "rewards/fortune_wheel/FortuneWheelMoveControl.h"
#include "ui/header/IAPBtnFeature.h"
#include "ui/tabs/UITabItem.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::rewards {

/// A page of the wheel screen: the server picks the slice, the page turns the wheel onto it and hands out the prize.
class BaseOfWheelTabItem : public UITabItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    SCENE_REF(tessel::rewards::FortuneWheelMoveControl, moveControl);
    SCENE_REF(QQuickItem, sliceParent);
    SCENE_TEMPLATE(sliceTemplate);
    SCENE_VALUE(QList<QColor>, colors);
    SCENE_REF(Button, spinBtn);
    SCENE_REF(Label, chipValue);
    SCENE_REF(Label, tesselMoneyValue);
    SCENE_REF(Label, timerText);
    SCENE_REF(IAPBtnFeature, chipCounter);
    SCENE_REF(UITabManager, tabManager);
    SCENE_VALUE(float, waitResponseTimeSecond, 5);
    /// START, RUNNING, COMPLETE.
    SCENE_STATE(int, spinState, SetSpinState, 0);
    /// BUY, SPIN, WAIT_TIME, LOADING, WAIT_RESPONSE.
    SCENE_STATE(int, spinBtnState, SetSpinBtnState, 2);
    SCENE_STATE(bool, showsTimer, SetShowsTimer, false);
    SCENE_STATE(bool, isReady, SetIsReady, true);

public:
    NESTED_ENUM(SPIN_STATE, START = 0, RUNNING = 1, COMPLETE = 2);
    NESTED_ENUM(SPIN_BTN_STATE, BUY = 0, SPIN = 1, WAIT_TIME = 2, LOADING = 3, WAIT_RESPONSE = 4);

    /// In degrees counter-clockwise, before the full turns: the middle of the winning slice.
    static float TargetAngle(int index, int sliceCount);

    virtual void OnSpinBtnClicked();
    void OnSpinStart();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

    virtual void UpdateSpinButton() = 0;
    virtual void SendRunRequest() = 0;
    virtual FortuneWheelItems ItemData() const = 0;
    virtual qint64 RemainingTime() const = 0;
    virtual QString ChangedVariable() const = 0;
    virtual bool HasWheel() const = 0;
    virtual void Initialize();
    virtual void SetUIStatus(bool status);
    virtual void OnRewardClaimed();

    void SetSpinButton(SPIN_BTN_STATE state) { SetSpinBtnState(int(state)); }
    SPIN_BTN_STATE SpinButton() const { return SPIN_BTN_STATE(spinBtnState); }
    SPIN_STATE State() const { return SPIN_STATE(spinState); }
    void SetState(SPIN_STATE state) { SetSpinState(int(state)); }
    void WriteBalances();
    /// Starts the turn onto the answer's slice; false when the slice is not on the wheel.
    bool OnRunFortuneWheelResponse(const std::shared_ptr<BaseOfRunFortuneWheelResponse>& answer);

    std::shared_ptr<BaseOfRunFortuneWheelResponse> response;
    Callback onSpinComplete;

private:
    void BuildSlices();
    void RestartTimer();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    Routine WaitForAnswer();
    Routine Complete();
    void OnWheelStopped();

    QList<FortuneWheelItem*> spinMachineItems;
    FortuneWheelItems initializedItemData;
    Timer spinTimer;
    RoutineHandle waitingAnswer;
};

}  // namespace tessel::rewards
