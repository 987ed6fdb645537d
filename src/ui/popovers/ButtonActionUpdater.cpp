/*
 * Gives a clicked button its loading look. If its action waits for a response, the shared group is
 * also disabled until a coroutine resets the set after autoActiveTime seconds.
 */
#include "ui/popovers/ButtonActionUpdater.h"

namespace tessel {

void ButtonActionUpdater::OnCreated() {
    for (const ButtonAction* action : buttonArg)
        action->btn->OnClick.AddListener(this, [this, action] { OnBtnClicked(action); });
}

void ButtonActionUpdater::SetBtnsStatusReady() {
    btnCanvasGroup->SetInteractable(true);
    for (const ButtonAction* action : buttonArg) action->uiUpdater->SetState(READY);
}

void ButtonActionUpdater::OnBtnClicked(const ButtonAction* action) {
    action->uiUpdater->SetState(LOADING);
    // Without a wait no coroutine starts, so the loading look stays until the next
    // SetBtnsStatusReady.
    if (!action->waitResponse) return;
    btnCanvasGroup->SetInteractable(false);
    StartCoroutine(ActivateCoroutine());
}

Routine ButtonActionUpdater::ActivateCoroutine() {
    co_await WaitSeconds(autoActiveTime);
    SetBtnsStatusReady();
}

}  // namespace tessel
