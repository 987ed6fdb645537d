/*
 * Opens a row of digInCardCount slots on each show and rechecks the button after every slot
 * update, so it follows the slots while they fill.
 */
#include "table/pickers/DiginCardSelectionPopover.h"

namespace tessel {
namespace {

constexpr int digInCardCount = 4;

}  // namespace

void DiginCardSelectionPopover::OnCreated() {
    BaseOfGamePopover::OnCreated();
    slotController->OnSlotsUpdated.AddListener(this, &DiginCardSelectionPopover::UpdateButton);
}

void DiginCardSelectionPopover::OnShow() {
    slotController->SetSlots(1, digInCardCount, 1);
    UpdateButton();
    messageText->SetParams({digInCardCount});
}

}  // namespace tessel
