/*
 * Gives each seat that is owed cards its own row of slots and reports which cards were put in
 * which row. Show runs in a fixed order: SeatRows binds seats to grids and works out the sizes,
 * PlaceRows positions the grids, and then the group creates the slots. The sizes keep the order of
 * the group's controllers, which lets PlaceRows match them by index.
 */
#include "table/pickers/SwapCardSelectionPopover.h"

#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
namespace {

SwapCardSlotController& RowOf(SlotController* grid) {
    return *Require(qobject_cast<SwapCardSlotController*>(grid), "The seat's row");
}

}  // namespace

void SwapCardSelectionPopover::OnCreated() {
    BaseOfGamePopover::OnCreated();
    slotControllerGroup->SetControllers();
    slotControllerGroup->OnSlotsUpdated.AddListener(this, &SwapCardSelectionPopover::UpdateButton);
}

void SwapCardSelectionPopover::Show(const CardCounts& slotCountsByPlayerId, float countdownTime, float totalTime) {
    Show(countdownTime, totalTime);

    const std::vector<PageSlotIndex> sizes = SeatRows(slotCountsByPlayerId);
    PlaceRows(sizes);
    slotControllerGroup->SetSlots(sizes);
    // The button stays off until the next slot update, when UpdateButton turns it on if no slot is
    // empty.
    swapBtn->SetInteractable(false);
}

std::vector<PageSlotIndex> SwapCardSelectionPopover::SeatRows(const CardCounts& slotCountsByPlayerId) {
    const QList<PlayerActor*>& seats = Require(GamePlayControl::CurrentGame(), "The game")->Players();
    std::vector<PageSlotIndex> sizes;
    for (SlotController* grid : slotControllerGroup->SlotControllers()) {
        // The list of sizes grows by one per grid, so the first grid takes the seat at index 1,
        // the second that at index 2, and the seat at index 0 gets no row.
        PlayerActor* seat = Require(seats.value(std::ssize(sizes) + 1), "The seat");
        RowOf(grid).SetPlayerActor(seat);

        const auto wanted = std::ranges::find(slotCountsByPlayerId, seat->PlayerId(), &std::pair<int, int>::first);
        const int count = wanted != slotCountsByPlayerId.end() ? wanted->second : 0;
        // A seat that is not in the list gets 0, and a count above what the line holds is cut: 5
        // wanted with 3 in the line gives 3. The entry is added even for 0, or later sizes would
        // slip to the wrong grid.
        sizes.emplace_back(1, std::clamp(count, 0, int(grid->slotsInLine.size())), 1);
    }
    return sizes;
}

// From the right, as the seats follow one another. The cells take their places from their rows, so these come first.
void SwapCardSelectionPopover::PlaceRows(const std::vector<PageSlotIndex>& sizes) {
    QList<std::pair<SlotController*, QVector2D>> rows;
    QSizeF room(0, 0);
    for (int index = 0; index < std::ssize(sizes); ++index) {
        SlotController* grid = slotControllerGroup->SlotControllers()[index];
        grid->SetActive(sizes[index].Column > 0);
        if (sizes[index].Column == 0) continue;

        const QVector2D size = grid->slotsGridLayoutGroup->PanelSize(sizes[index].Column);
        rows.append({grid, size});
        room = QSizeF(room.width() + size.x(), std::max<double>(room.height(), size.y()));
    }
    SetRowsSize(room);

    // Positions are centres measured from the middle of the room. Panels of 100 by 40 and 60 by 30
    // need a room of 160 by 40: the first lands at x 30, y 0, the second at x -50, y 5, so both
    // reach y 20 at one edge.
    float right = float(room.width()) / 2;
    for (const auto& [grid, size] : rows) {
        grid->SetPosition({right - size.x() / 2, (float(room.height()) - size.y()) / 2});
        right -= size.x();
    }
}

SwapCardSelectionPopover::CardsBySeat SwapCardSelectionPopover::PickedCards() const {
    CardsBySeat picked;
    for (SlotController* grid : slotControllerGroup->ActiveSlotControllers()) {
        // The player id comes from the seat that SeatRows put on the row's profile, so this must
        // be read before another Show rebinds the rows.
        picked.emplace_back(RowOf(grid).PlayerActor()->PlayerId(), grid->SelectedCardsIDs());
    }
    return picked;
}

void SwapCardSelectionPopover::OnHide() {
    BaseOfGamePopover::OnHide();
    for (SlotController* grid : slotControllerGroup->SlotControllers()) grid->SetActive(false);
}

}  // namespace tessel
