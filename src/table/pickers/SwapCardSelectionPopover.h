#pragma once

#include "platform/scene/widgets/Button.h"
#include "table/choices/BaseOfGamePopover.h"
#include "table/scores/ScoreBoardProfileItems.h"
#include "table/slots/SlotControllerGroup.h"

namespace tessel {

/// The cells for the cards that go to one seat.
class SwapCardSlotController : public SlotController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(BaseOfScoreBoardProfileItem, profile);

public:
    tessel::PlayerActor* PlayerActor() const { return profile->Player(); }
    void SetPlayerActor(tessel::PlayerActor* seat) { profile->SetPlayer(seat); }
};

/// Lets a 3-5-8 player pick the cards for each seat that fell short in the last round.
class SwapCardSelectionPopover : public BaseOfGamePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, swapBtn);
    /// A grid for each other seat, in the order of play.
    SCENE_REF(tessel::SlotControllerGroup, slotControllerGroup);
    /// The rows' room, by which the panel sizes itself.
    SCENE_STATE(QSizeF, rowsSize, SetRowsSize);

public:
    /// Seats with a number of cards each.
    using CardCounts = std::vector<std::pair<int, int>>;
    using CardsBySeat = std::vector<std::pair<int, std::vector<int>>>;

    void Show(const CardCounts& slotCountsByPlayerId, float countdownTime, float totalTime);
    using BaseOfGamePopover::Show;

    Button* SwapBtn() const { return swapBtn; }
    tessel::SlotControllerGroup* SlotControllerGroup() const { return slotControllerGroup; }
    CardsBySeat PickedCards() const;

protected:
    void OnCreated() override;
    void OnHide() override;

private:
    std::vector<PageSlotIndex> SeatRows(const CardCounts& slotCountsByPlayerId);
    void PlaceRows(const std::vector<PageSlotIndex>& sizes);
    void UpdateButton() { swapBtn->SetInteractable(!slotControllerGroup->AnyEmptySlot()); }
};

}  // namespace tessel
