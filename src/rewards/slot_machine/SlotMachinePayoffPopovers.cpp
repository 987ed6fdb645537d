/*
 * Splits one list of combos between a left and a right table and moves the pair in and out with an
 * animator. UpdateState only fires a trigger; the tables are shown or hidden later, when the
 * running clip sends its cue back to the listener set in OnCreated.
 */
#include "rewards/slot_machine/SlotMachinePayoffPopovers.h"

namespace tessel::rewards {

void SlotMachinePayoffPopovers::UpdatePopovers(const std::vector<PayoffTablePopover::Combo>& combos,
                                               const std::vector<int>& itemIds, const QList<SlotItemData*>& pictures) {
    // The division rounds down, so the right table takes the extra combo: 5 combos give 2 on the
    // left and 3 on the right.
    const auto half = combos.begin() + qsizetype(combos.size() / 2);
    lefttPayoffTablePopovers->UpdateScroolView({combos.begin(), half}, itemIds, pictures);
    rightPayoffTablePopovers->UpdateScroolView({half, combos.end()}, itemIds, pictures);
}

void SlotMachinePayoffPopovers::ShowPayoffPopovers() {
    lefttPayoffTablePopovers->Show();
    rightPayoffTablePopovers->Show();
}

void SlotMachinePayoffPopovers::HidePayoffPopovers() {
    lefttPayoffTablePopovers->Hide();
    rightPayoffTablePopovers->Hide();
}

bool SlotMachinePayoffPopovers::IsOpen() const {
    // The right table answers for both, which holds as long as the two are shown and hidden
    // together.
    return rightPayoffTablePopovers->IsActiveInScene() && rightPayoffTablePopovers->isEnabled();
}

void SlotMachinePayoffPopovers::OnCreated() {
    infoAnimator->OnCue.AddListener(this, [this](const QString& cue) {
        if (cue == "Show") ShowPayoffPopovers();
        if (cue == "Hide") HidePayoffPopovers();
    });
}

void SlotMachinePayoffPopovers::UpdateState() {
    infoAnimator->SetTrigger(IsOpen() ? "goOut" : "goIn");
}

}  // namespace tessel::rewards
