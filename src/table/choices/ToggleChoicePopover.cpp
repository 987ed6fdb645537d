/*
 * Keeps the OK button disabled until a toggle is chosen, and starts each showing with no choice.
 */
#include "table/choices/ToggleChoicePopover.h"

#include "app/audio/AudioManager.h"

namespace tessel {

void ToggleChoicePopover::OnCreated() {
    BaseOfGamePopover::OnCreated();
    okBtn->OnClick.AddListener(this, &ToggleChoicePopover::OnOkBtnClicked);
}

void ToggleChoicePopover::OnShow() {
    // Clearing comes before listening, so a change it raises does not reach OnChosen, which would
    // enable OK. OnHide removes the listener that is added here.
    ClearChoice();
    toggleGroup->OnValueChangeEvent.AddListener(this, &ToggleChoicePopover::OnChosen);
}

void ToggleChoicePopover::OnHide() {
    BaseOfGamePopover::OnHide();
    toggleGroup->OnValueChangeEvent.RemoveListeners(this);
}

void ToggleChoicePopover::ClearChoice() {
    EnableOk(false);
    toggleGroup->SetTogglesOff();
}

void ToggleChoicePopover::OnChosen() {
    AudioManager::Play(SOUNDS::BID_CLICK);
    EnableOk(true);
}

void ToggleChoicePopover::EnableOk(bool isEnabled) {
    okBtn->SetInteractable(isEnabled);
    okBtnText->SetAlpha(isEnabled ? 1 : 0.5f);
}

}  // namespace tessel
