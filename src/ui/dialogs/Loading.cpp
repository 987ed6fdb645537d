/*
 * Runs two waits side by side once the screen is shown: one unlocks cancelling, the other closes
 * the screen. With the default 3 and 15 seconds, the player can cancel for the last 12.
 */
#include "ui/dialogs/Loading.h"

namespace tessel {

void Loading::OnAfterShow(Callback onComplete, const std::any& param) {
    args = RequireParam<Args>(param);
    // Has to be set before `TimeOut()` is read below. Zero is a time-out of its own; only a
    // negative value falls back to `loadingTimeout`.
    customTimeout = args.TimeOut;
    StartCoroutine(AllowCancelSoon());
    StartCoroutine(GiveUpAfter(TimeOut()));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void Loading::AllowCancel(bool isAllowed) {
    buttonControl->SetInteractable(isAllowed);
    Scene::SetActive(cancelTextGO, isAllowed);
}

Routine Loading::AllowCancelSoon() {
    AllowCancel(false);
    co_await WaitSeconds(coliiderEnableTime);
    AllowCancel(true);
}

Routine Loading::GiveUpAfter(float seconds) {
    co_await WaitSeconds(seconds);
    ForceReturnPreviousMenu();
}

void Loading::ReturnPreviousMenu() {
    // The button's state doubles as the permission to cancel.
    if (!buttonControl->IsInteractable()) return;
    customTimeout = -1;
    ForceReturnPreviousMenu();
    RunOnce(args.OnCancelCallBack);
}

}  // namespace tessel
