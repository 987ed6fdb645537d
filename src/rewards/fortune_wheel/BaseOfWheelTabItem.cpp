/*
 * Runs one wheel page from the click to the prize. A click sends the request, locks the page and
 * starts a timeout; the answer stops the timeout and turns the disc; the stopped disc marks the
 * winner, and after a pause onSpinComplete is called. Subclasses supply the prizes, the request
 * and the remaining time, and pass the answer in. Initialize must have built the slices before an
 * answer comes, because the answer's index is checked against them.
 */
#include "rewards/fortune_wheel/BaseOfWheelTabItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {
namespace {

constexpr float secondsBeforeComplete = 1.5f;

}  // namespace

// Slices lie clockwise from the top, so turning back by index slices and a half puts the winner's
// middle there. With 8 slices, index 2 gives 45 * 2.5 = 112.5 degrees. An empty wheel gives 0 and
// avoids the division.
float BaseOfWheelTabItem::TargetAngle(int index, int sliceCount) {
    return sliceCount > 0 ? 360.f / float(sliceCount) * (float(index) + 0.5f) : 0;
}

void BaseOfWheelTabItem::OnCreated() {
    spinTimer.SetOnElapsed(Guarded(this, [this](Timer& timer) { timerText->SetText(timer.ToStringHHDDMM()); }));
    spinTimer.SetOnTimeOver(Guarded(this, [this](Timer&) {
        UpdateSpinButton();
        SetShowsTimer(false);
    }));
}

void BaseOfWheelTabItem::Initialize() {
    // The prizes are kept as a copy for the whole spin, so the index in the answer is matched
    // against what the slices show.
    initializedItemData = ItemData();
    SetState(SPIN_STATE::START);
    SetUIStatus(true);
    moveControl->ResetDisc();
    BuildSlices();
    WriteBalances();
    UpdateSpinButton();
}

void BaseOfWheelTabItem::BuildSlices() {
    const int count = int(initializedItemData.size());
    const float angle = count > 0 ? 360.f / float(count) : 360;
    // Slices are reused and never removed. Going from 10 prizes to 8 hides the last two, and going
    // back to 10 shows them again.
    while (spinMachineItems.size() < count) {
        spinMachineItems.append(Instantiate<FortuneWheelItem>(sliceTemplate, sliceParent));
    }
    for (int i = 0; i < spinMachineItems.size(); ++i) {
        Scene::SetActive(spinMachineItems[i], i < count);
        if (i < count) {
            // Colours repeat when there are fewer than slices: with 3 colours, slice 4 takes
            // colour 1.
            const QColor color = colors.isEmpty() ? QColor(Qt::white) : colors[i % colors.size()];
            spinMachineItems[i]->SetArgs(initializedItemData[i], color, angle, i);
        }
    }
}

void BaseOfWheelTabItem::WriteBalances() {
    const auto account = GameManager::Account();
    chipValue->SetText(ProductStringUtils::ChipToString(account->Chip()));
    tesselMoneyValue->SetText(ProductStringUtils::ToShortNumber(double(account->TesselMoney())));
}

void BaseOfWheelTabItem::OnShow() {
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &BaseOfWheelTabItem::OnUserVariablesUpdate);
    chipCounter->autoUpdate = true;
    RestartTimer();
}

void BaseOfWheelTabItem::OnHide() {
    // While the application quits the observer is left alone, as it may already be gone.
    if (!GameManager::IsApplicationQuit()) {
        SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &BaseOfWheelTabItem::OnUserVariablesUpdate);
    }
    SetShowsTimer(false);
    spinTimer.Stop();
    waitingAnswer.Stop();
}

// Stops the old countdown first, so a changed variable cannot leave two running. The countdown
// shows only if no spin is waiting and time is left.
void BaseOfWheelTabItem::RestartTimer() {
    spinTimer.Stop();
    const qint64 left = RemainingTime();
    SetShowsTimer(!HasWheel() && left > 0);
    if (left > 0) {
        spinTimer.Start(double(left));
    } else {
        UpdateSpinButton();
    }
}

void BaseOfWheelTabItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf(ChangedVariable())) RestartTimer();
}

void BaseOfWheelTabItem::OnSpinBtnClicked() {
    // Both must hold, so a second click during a request or a turn sends nothing.
    if (State() != SPIN_STATE::START || SpinButton() != SPIN_BTN_STATE::SPIN) return;
    SendRunRequest();
    SetSpinButton(SPIN_BTN_STATE::LOADING);
    SetState(SPIN_STATE::RUNNING);
    // Stops the counter following the balance by itself while the spin runs. It is switched on
    // again by OnShow, by the timeout and by an answer that is off the wheel.
    chipCounter->autoUpdate = false;
    SetUIStatus(false);
    waitingAnswer.Stop();
    waitingAnswer = StartCoroutine(WaitForAnswer());
}

void BaseOfWheelTabItem::OnSpinStart() {
    chipCounter->autoUpdate = false;
    SetUIStatus(false);
}

Routine BaseOfWheelTabItem::WaitForAnswer() {
    co_await WaitSeconds(waitResponseTimeSecond);
    // No answer came: the page is usable again, and so is its counter.
    SetState(SPIN_STATE::START);
    UpdateSpinButton();
    SetUIStatus(true);
    chipCounter->autoUpdate = true;
    chipCounter->UpdateUserAmount();
}

void BaseOfWheelTabItem::SetUIStatus(bool status) {
    spinBtn->SetInteractable(status);
    SetIsReady(status);
}

bool BaseOfWheelTabItem::OnRunFortuneWheelResponse(const std::shared_ptr<BaseOfRunFortuneWheelResponse>& answer) {
    // Must come before the turn, or the timeout would unlock the page while the disc is still
    // moving.
    waitingAnswer.Stop();
    SetSpinButton(SPIN_BTN_STATE::SPIN);
    const int count = int(initializedItemData.size());
    const int index = answer->FortuneWheelIndex();
    // With 8 slices the valid indexes are 0 to 7.
    if (count == 0 || index < 0 || index >= count) {
        // There is no prize off the wheel: the page stands as before the spin.
        SetState(SPIN_STATE::START);
        UpdateSpinButton();
        SetUIStatus(true);
        chipCounter->autoUpdate = true;
        return false;
    }
    AudioManager::Play(SOUNDS::WHEEL_SPIN);
    response = answer;
    moveControl->Run(TargetAngle(index, count), Guarded(this, [this] { OnWheelStopped(); }));
    return true;
}

void BaseOfWheelTabItem::OnWheelStopped() {
    // Without an answer the winner is -1, which matches no slice, so none is marked as selected.
    const int winner = response ? response->FortuneWheelIndex() : -1;
    for (int i = 0; i < spinMachineItems.size(); ++i) spinMachineItems[i]->SetIsSelected(i == winner);
    StartCoroutine(Complete());
}

Routine BaseOfWheelTabItem::Complete() {
    AudioManager::Stop(SOUNDS::WHEEL_SPIN);
    AudioManager::Play(SOUNDS::WHEEL_WIN);
    co_await WaitSeconds(secondsBeforeComplete);
    SetState(SPIN_STATE::COMPLETE);
    if (onSpinComplete) onSpinComplete();
}

// Frees the controls but leaves the state alone: clicks are refused until it is START again.
void BaseOfWheelTabItem::OnRewardClaimed() {
    SetUIStatus(true);
}

}  // namespace tessel::rewards
