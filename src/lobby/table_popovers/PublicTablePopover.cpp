/*
 * Turns a slider position into a public Spades stake and asks the server for a seat there. The
 * slider's value is an index into the room list taken at each show, and that index is also what is
 * remembered as the last bet. Pressing the action button looks the room up again and either sends
 * the request or reports too few chips.
 */
#include "lobby/table_popovers/PublicTablePopover.h"

#include "app/GameManager.h"
#include "lobby/room_selection/PublicRoomSelectionPage.h"
#include "lobby/room_selection/RoomOffers.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {

void PublicTablePopover::OnShow() {
    availableRooms = RoomOffers::Public(LastChosenGameType);
    TablePopover::OnShow();
    if (!HasRooms()) return;
    // Five rooms give positions 0 to 4. The return above keeps an empty list from wrapping size()
    // - 1 round to a huge number.
    betSlider->SetRange(0, float(availableRooms.size() - 1));
    betSlider->SetValueWithoutNotify(float(LastBet()));
    // Called by hand because the value was set without notifying; playAudio is still off, so
    // opening makes no sound.
    OnBetSliderValueChange();
    listening.Add(betSlider->OnValueChanged, this, &PublicTablePopover::OnBetSliderValueChange);
    playAudio = true;
}

void PublicTablePopover::OnBetSliderValueChange() {
    PlayDropdownSound();
    const int index = int(betSlider->Value());
    const PublicRoomPropertiesViewModel& room = availableRooms.at(index);
    SetLastBet(index);
    betText->SetText(ProductStringUtils::ChipToString(room.BetAmount()));
    insufficientPopover->SetMinBetAmount(room.EntranceCoin());
    PublicRoomSelectionPage::SetScoreField(scoreText, nullptr, room.GameFinishType(), room.RoundCount(),
                                           room.MaxScore());
}

bool PublicTablePopover::IsEnoughCoin() const {
    // Having no room at that position counts as not having enough.
    const auto* room = RoomOffers::At(availableRooms, int(betSlider->Value()));
    return room && GameManager::Account()->Chip() >= room->EntranceCoin();
}

void PublicTablePopover::OnActionBtnClicked() {
    const auto* room = RoomOffers::At(availableRooms, int(betSlider->Value()));
    if (!room) return;
    // The popover stays open here, so the player can pick a lower stake.
    if (!IsEnoughCoin()) return insufficientPopover->Show(InsufficientPopover::TABS::INSUFFICIENT_CHIP);
    QuickPlayRequest(room->GameGroupId(), JoinPath::quick_play_from_room).Send();
    Hide();
}

}  // namespace tessel::lobby
