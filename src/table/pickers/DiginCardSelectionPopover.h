/*
 * Ties the dig-in button to the slots: it can be pressed only while no slot is empty, and DigInBtn
 * and SlotController hand both parts to the caller.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "table/choices/BaseOfGamePopover.h"
#include "table/slots/SlotController.h"

namespace tessel {

/// The cells for the cards that the winner of the bid buries.
class DiginCardSelectionPopover : public BaseOfGamePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, digInBtn);
    SCENE_REF(tessel::SlotController, slotController);
    SCENE_REF(LocalizationText, messageText);

public:
    Button* DigInBtn() const { return digInBtn; }
    tessel::SlotController* SlotController() const { return slotController; }

protected:
    void OnCreated() override;
    void OnShow() override;

private:
    // Runs on show as well as on slot updates, so a button left on by an earlier round is set
    // afresh.
    void UpdateButton() { digInBtn->SetInteractable(!slotController->AnyEmptySlot()); }
};

}  // namespace tessel
