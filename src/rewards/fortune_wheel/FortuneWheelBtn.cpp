/*
 * Keeps the wheel button in step with the account. Activation, a change of either spin time and
 * the end of the countdown all lead to UpdateButton, which works out everything again from the
 * account and the settings. A click opens the wheel menu with this button's path and names no
 * wheel, so the menu picks the tab.
 */
#include "rewards/fortune_wheel/FortuneWheelBtn.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

void FortuneWheelBtn::OnCreated() {
    button->OnClick.AddListener(this, &FortuneWheelBtn::OnRunFortuneWheelBtnClicked);
    timer.SetOnElapsed(Guarded(this, [this](Timer& running) { timerText->SetText(running.ToStringHHDDMM()); }));
    timer.SetOnTimeOver(Guarded(this, [this](Timer&) { UpdateButton(); }));
}

void FortuneWheelBtn::OnActivated() {
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &FortuneWheelBtn::OnUserVariablesUpdate);
    UpdateButton();
}

void FortuneWheelBtn::OnDeactivated() {
    timer.Stop();
    // The timer is stopped in either case; only the observer is left alone while the application
    // quits.
    if (GameManager::IsApplicationQuit()) return;
    SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &FortuneWheelBtn::OnUserVariablesUpdate);
}

void FortuneWheelBtn::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("next_spin_time") || update.IsMyChangeOf("next_spin_time_of_special_wheel")) UpdateButton();
}

void FortuneWheelBtn::UpdateButton() {
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    // Before the account and settings exist the button stays as it is.
    if (!account || !settings) return;
    Scene::SetActive(button, settings->IsFortuneWheelActive());
    if (!settings->IsFortuneWheelActive()) return;
    // Cleared first, because no tick will overwrite an old time when nothing is left to count.
    timerText->SetText({});
    // The free spin goes first: with both spins waiting the button shows the free wheel, and the
    // special one appears only once the free one is used.
    if (account->HasFortuneWheel()) {
        SetSpinState(int(SPIN_STATE::FREE_AVAILABLE));
        wheelImg->SetSprite(fortuneWheelSprite);
        spinAnimator->Play(spinAnim);
    } else if (account->HasSpecialWheel()) {
        SetSpinState(int(SPIN_STATE::SPIN));
        wheelImg->SetSprite(specialWheelSprite);
        spinAnimator->Play(spinAnim);
    } else {
        SetSpinState(int(SPIN_STATE::COUNT_DOWN));
        wheelImg->SetSprite(fortuneWheelSprite);
        spinAnimator->Play(idleAnim);
    }
    // The countdown follows the free wheel in all three states, so it also runs while a special
    // spin waits.
    const qint64 left = account->FortuneWheelNextSpin().RemainingTime();
    timer.Stop();
    if (left > 0) timer.Start(double(left));
}

void FortuneWheelBtn::OnRunFortuneWheelBtnClicked() {
    MenuManager::NavigateTo(Menus::FortuneWheel, FortuneWheelArgs(path));
}

}  // namespace tessel::rewards
