/*
 * Adapts the shared auto-action button to the slot machine: it supplies the balance check, the
 * label keys, the store page and the step that repeats a spin. While active it listens for the
 * menu's restart after a result, and that event either sends the next play request or ends the
 * automatic run.
 */
#include "rewards/slot_machine/SlotMachineSpinButton.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/slot_machine/SlotMachineMenu.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

SlotMachineMenu& SlotMachineSpinButton::Menu() const {
    // The cast is unchecked, so this button may only be placed under a game that is a
    // SlotMachineMenu.
    return static_cast<SlotMachineMenu&>(Game());
}

void SlotMachineSpinButton::OnActivated() {
    AutoActionButton::OnActivated();
    Menu().OnRestartMacAfterResult.AddListener(this, &SlotMachineSpinButton::OnRestartMacAfterResult);
}

void SlotMachineSpinButton::OnDeactivated() {
    // Undone in the reverse order of OnActivated, with the base class last, so the base is still
    // active while this listener is removed.
    Menu().OnRestartMacAfterResult.RemoveListener(this, &SlotMachineSpinButton::OnRestartMacAfterResult);
    AutoActionButton::OnDeactivated();
}

void SlotMachineSpinButton::OnAppPause(bool isPaused) {
    if (isPaused) SetState(false);
}

bool SlotMachineSpinButton::StateUpdateCheck() {
    // A missing account counts as 0 chips. With 50 chips and a bet of 100 this is true while the
    // machine stands still, but false during a spin, whatever the balance.
    return (GameManager::Account() ? GameManager::Account()->Chip() : 0) < Menu().Bet() && !Menu().IsRunning();
}

void SlotMachineSpinButton::SetSpinTextKeys(STATES target) {
    switch (target) {
        case STATES::MANUAL_RUN:
            spinLocKey = "SLOT_MACHINE.SPIN";
            spinInfoKey = "SLOT_MACHINE.HOLD_FOR_AUTO";
            break;
        case STATES::AUTO_RUN:
            spinLocKey = "SLOT_MACHINE.AUTO";
            spinInfoKey = "SLOT_MACHINE.TAB_TO_STOP";
            break;
        case STATES::INSUFFICIENT_CHIP:
            spinLocKey = "SLOT_MACHINE.BUY_CHIP";
            // Cleared because the key of the previous state would otherwise stay under the buy
            // label.
            spinInfoKey.clear();
            break;
    }
}

void SlotMachineSpinButton::OpenStore() {
    MenuManager::NavigateTo(Menus::Store,
                            store::StoreMenu::Args(STORE_PATHS::SLOT_MACHINE_INSUFFIENCT_CHIP,
                                                   Localization::GetText("SLOT_MACHINE.INSUFFIENCT_CHIP")));
}

void SlotMachineSpinButton::OnRestartMacAfterResult() {
    // Done in every state, before the check that lets only an automatic run continue.
    ShowFace(false);
    if (State() != STATES::AUTO_RUN) return;
    GameManager::IsApplicationFocus() ? Menu().SendPlayRequest() : SetState(false);
}

}  // namespace tessel::rewards
