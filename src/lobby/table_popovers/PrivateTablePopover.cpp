/*
 * Lets a player pick the bet and the target of a private table, then tries to create it. OnShow
 * gets the rooms, fills the bet list and selects the remembered bet; a change of bet refills the
 * targets from the chosen room. A position in the bet list is also the index into availableRooms,
 * so the two must be filled and cleared together.
 */
#include "lobby/table_popovers/PrivateTablePopover.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/vocabulary/VariableNames.h"
#include "lobby/room_selection/PrivateRoomSelectionPage.h"
#include "lobby/room_selection/RoomOffers.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {

namespace {

constexpr char lastTargetKey[] = "lastTargetTablePopover";

/// A remembered index may lie beyond today's list.
void SelectNearest(UIDropDown& list, int index) {
    // With three items, 7 becomes 2 and -1 becomes 0. An empty list is skipped, because std::clamp
    // needs an upper bound that is not below the lower one.
    if (!list.Items().isEmpty()) list.SetSelectedIndex(std::clamp(index, 0, int(list.Items().size()) - 1));
}

}  // namespace

void PrivateTablePopover::OnShow() {
    insufficientPopover->LoadPrivateTableOffer();
    availableRooms = RoomOffers::Private(LastChosenGameType);
    TablePopover::OnShow();
    if (!HasRooms()) return;
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &PrivateTablePopover::OnUserVariableUpdate);
    // Both lists are listened to before they are filled, so that selecting the remembered bet can
    // lead on to its targets.
    listening.Add(rewardDropdown->OnValueChangeEvent, this, &PrivateTablePopover::OnRewardDropdownValueChanged);
    listening.Add(targetDropdown->OnValueChangeEvent, this, &PrivateTablePopover::OnTargetDropdownValueChanged);
    for (const auto& room : availableRooms) rewardDropdown->AddItem(ProductStringUtils::ChipToString(room.BetAmount()));
    SelectNearest(*rewardDropdown, LastBet());
    playAudio = true;
}

void PrivateTablePopover::OnHide() {
    TablePopover::OnHide();
    availableRooms.clear();
    // OnShow only adds bets, so without this a second showing would list them twice.
    rewardDropdown->Clear();
    targetDropdown->Clear();
}

void PrivateTablePopover::OnRewardDropdownValueChanged() {
    PlayDropdownSound();
    const auto* room = RoomOffers::At(availableRooms, rewardDropdown->SelectedIndex());
    // With no room at the index, the targets and the remembered bet stay as they are.
    if (!room) return;
    insufficientPopover->SetMinBetAmount(room->BetAmount());
    OfferTargets(*room);
    SetLastBet(rewardDropdown->SelectedIndex());
}

void PrivateTablePopover::OfferTargets(const PrivateRoomPropertiesViewModel& room) {
    const bool isByScore = room.GameFinishType() == GAME_FINISH_TYPE::SCORE;
    const QString key = isByScore ? "PRIVATE_TABLE.TARGET_SCORE" : "PRIVATE_TABLE.TARGET_ROUND";
    const std::vector<int> targets = RoomOffers::Targets(room);
    SetHasTargets(!targets.empty());
    targetDropdown->Clear();
    for (const int target : targets) targetDropdown->AddItem(Localization::GetText(key, {target}));
    // What is remembered is a position, not a score or a number of rounds: 1 selects the second
    // target of whichever room is chosen.
    SelectNearest(*targetDropdown, Preferences::GetInt(lastTargetKey));
}

void PrivateTablePopover::OnTargetDropdownValueChanged() {
    // Restoring the remembered target makes no sound. The comparison must come before the save,
    // which makes the two equal.
    if (targetDropdown->SelectedIndex() != Preferences::GetInt(lastTargetKey)) PlayDropdownSound();
    Preferences::SetInt(lastTargetKey, targetDropdown->SelectedIndex());
}

void PrivateTablePopover::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    // The bet is still the same, but the handler runs in full, so the targets are refilled as
    // well.
    if (update.IsMyChangeOf(UserVariableNames::COIN)) OnRewardDropdownValueChanged();
}

bool PrivateTablePopover::IsEnoughCoin() const {
    const auto* room = RoomOffers::At(availableRooms, rewardDropdown->SelectedIndex());
    // A balance equal to the bet is enough.
    return room && GameManager::Account()->Chip() >= room->BetAmount();
}

void PrivateTablePopover::OnActionBtnClicked() {
    const auto* room = RoomOffers::At(availableRooms, rewardDropdown->SelectedIndex());
    // The popover closes only if TryToCreate returns true; otherwise it stays open with the
    // choices intact.
    if (room && PrivateRoomSelectionPage::TryToCreate(*room, targetDropdown->SelectedIndex(), IsEnoughCoin(),
                                                      *insufficientPopover, *infoAnimator))
        Hide();
}

}  // namespace tessel::lobby
