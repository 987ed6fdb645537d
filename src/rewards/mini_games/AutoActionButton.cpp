/*
 * Turns presses on a mini game's button into single plays, a repeat or a way to the store.
 * SetState keeps the state, the repeat flag and the captions in step, while skipClickUp tells the
 * release whether its press has already been used up.
 */
#include "rewards/mini_games/AutoActionButton.h"

#include "rewards/mini_games/BaseOfMiniGameMenu.h"

namespace tessel::rewards {

void AutoActionButton::OnCreated() {
    btn->OnPointerDown.AddListener(this, &AutoActionButton::OnPointerDown);
    btn->OnPointerUp.AddListener(this, &AutoActionButton::OnPointerUp);
}

void AutoActionButton::OnActivated() {
    // Begins with the opposite of what SetState is about to choose. If it were already MANUAL_RUN,
    // the call would return early and leave the captions unset.
    state = STATES::AUTO_RUN;
    isAutoRun = false;
    ShowFace(false);
    SetState(false);
}

void AutoActionButton::SetState(bool autoRun) {
    STATES target = autoRun ? STATES::AUTO_RUN : STATES::MANUAL_RUN;
    // Being short of chips outranks the request, so it also ends a running repeat.
    if (baseOfMiniGameMenu->HasConfig() && StateUpdateCheck()) {
        target = STATES::INSUFFICIENT_CHIP;
        autoRun = false;
    }
    if (target == state) return;
    state = target;
    isAutoRun = autoRun;
    SetSpinTextKeys(target);
    spinLocText->SetProperties(spinLocKey);
    const bool isShort = target == STATES::INSUFFICIENT_CHIP;
    spinInfoLocText->SetActive(!isShort);
    if (!isShort) spinInfoLocText->SetProperties(spinInfoKey);
    Scene::SetActive(chipIcon, isShort);
}

void AutoActionButton::OnPointerDown() {
    ShowFace(true);
    if (state == STATES::AUTO_RUN) {
        skipClickUp = false;
        return;
    }
    skipClickUp = baseOfMiniGameMenu->IsRunning();
    if (!skipClickUp && state != STATES::INSUFFICIENT_CHIP) {
        autoRunCheck.Stop();
        autoRunCheck = StartCoroutine(AutoRunCheckCoroutine(), "AutoRunCheckCoroutine");
    }
}

Routine AutoActionButton::AutoRunCheckCoroutine() {
    co_await WaitRealSeconds(holdSeconds);
    // The hold has done its work, so the release that follows must not count as a tap, which would
    // end the repeat at once.
    skipClickUp = true;
    SetState(true);
    baseOfMiniGameMenu->SendPlayRequest();
}

void AutoActionButton::OnPointerUp(bool isOver) {
    if (!skipClickUp) {
        autoRunCheck.Stop();
        if (isOver) {
            switch (state) {
                case STATES::AUTO_RUN: SetState(false); break;
                case STATES::INSUFFICIENT_CHIP: OpenStore(); break;
                case STATES::MANUAL_RUN:
                    baseOfMiniGameMenu->SendPlayRequest();
                    ShowFace(true);
                    break;
            }
        }
    }
    // The pressed face stays only while a game runs without the repeat.
    ShowFace(!(isAutoRun || !baseOfMiniGameMenu->IsRunning()));
}

}  // namespace tessel::rewards
