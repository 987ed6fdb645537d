/*
 * Locks the listed buttons for a time taken from the app settings, then unlocks them.
 */
#include "ui/features/DelayedButton.h"

#include "app/GameManager.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {

void DelayedButton::StartTimer() {
    const int delayMs = GameManager::OnlineGameSettings()->AppConfigs().DelayedActivationTime();
    // A call during a running delay does not restart it. The setting is in milliseconds, and
    // dividing by 1000.0 keeps the fraction: 1500 gives 1.5 seconds.
    if (delayMs > 0 && !delay.IsRunning()) delay = StartCoroutine(Delay(delayMs / 1000.0));
}

Routine DelayedButton::Delay(double seconds) {
    SetButtonsInteractable(false);
    co_await WaitSeconds(seconds);
    SetButtonsInteractable(true);
}

void DelayedButton::SetButtonsInteractable(bool interactable) {
    for (Button* button : buttons) button->SetInteractable(interactable);
}

}  // namespace tessel
