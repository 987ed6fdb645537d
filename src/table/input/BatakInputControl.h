#pragma once

#include "table/input/CardBaseInputControl.h"
#include "table/pickers/DiginCardSelectionPopover.h"
#include "table/pickers/SwapCardSelectionPopover.h"

namespace tessel {

/// The touches of Batak and Spades, where a tap may also move a card between the hand and a picker.
class BatakInputControl : public CardBaseInputControl {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DiginCardSelectionPopover, digInPopover);
    SCENE_REF(SwapCardSelectionPopover, swapPopover);

public:
    /// The dig-in's grid while digging is allowed, else the swap's.
    ISlotController* Slots() const;
    /// Closes the gaps that the picked cards leave.
    void SortHand();
    void OnDigInBtnClicked();
    void OnSwapBtnClicked();

protected:
    void OnCreated() override;
    bool ContinueToClick(CardActor* card) override;
    QString GetNotificationKey(int state) override;

private:
    void TogglePicked(CardActor* card);
};

}  // namespace tessel
