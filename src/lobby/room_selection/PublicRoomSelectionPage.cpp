/*
 * Offers the public rooms of a game by stake and sends a quick-play request for the chosen one.
 * OnShow loads the rooms, locks the play button and runs the slider handler once; the handler
 * unlocks the button only when the slider's place names a room. A click then checks for a room,
 * next for enough chips, and only then sends. The two static methods write the target field and
 * its title, and the private page uses them too.
 */
#include "lobby/room_selection/PublicRoomSelectionPage.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/vocabulary/VariableNames.h"
#include "lobby/room_selection/RoomOffers.h"
#include "lobby/room_selection/RoomSelection.h"
#include "net/ClientEvents.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rooms/RoomRequests.h"

namespace tessel::lobby {

// The finish type picks the number: with SCORE, a roundCount of 5 and a maxScore of 101 show 101,
// and with ROUND they show 5. Any other type leaves both the text and the title as they were.
void PublicRoomSelectionPage::SetScoreField(Label* scoreText, LocalizationText* titleText,
                                            GAME_FINISH_TYPE gameFinishType, int roundCount, int maxScore) {
    if (gameFinishType == GAME_FINISH_TYPE::SCORE)
        scoreText->SetMarkup(Localization::GetText("ROOM_SELECTION.TARGET_SCORE", {maxScore}));
    if (gameFinishType == GAME_FINISH_TYPE::ROUND)
        scoreText->SetMarkup(Localization::GetText("ROOM_SELECTION.TARGET_ROUND", {roundCount}));
    SetTargetTitle(titleText, gameFinishType);
}

void PublicRoomSelectionPage::SetTargetTitle(LocalizationText* titleText, GAME_FINISH_TYPE gameFinishType) {
    // The title is optional, unlike the score label, which is written to without a test.
    if (!titleText) return;
    if (gameFinishType == GAME_FINISH_TYPE::SCORE) titleText->SetProperties("TARGET_SCORE_FIELD");
    if (gameFinishType == GAME_FINISH_TYPE::ROUND) titleText->SetProperties("TARGET_ROUND_FIELD");
}

void PublicRoomSelectionPage::OnCreated() {
    BaseRoomSelectionPage::OnCreated();
    playButton->OnClick.AddListener(this, &PublicRoomSelectionPage::OnPlayBtnClicked);
}

void PublicRoomSelectionPage::OnShow() {
    availableRooms = RoomOffers::Public(GameType());
    buddiesState->SetState(RoomSelection::ExcludeFriend() ? 1 : 0);
    // Locked before the rooms are offered, so the button stays locked if there turns out to be no
    // room to show.
    playBtnStates->SetState(DEACTIVE);
    BeginShowing(availableRooms);
    betSlider->SetValueWithoutNotify(float(LastSelectedBet()));
    // The handler is called directly because the value was set without notice. It falls before
    // FinishShowing, so it makes no sound.
    OnBetSliderValueChange();
    FinishShowing();
}

void PublicRoomSelectionPage::OnHide() {
    BaseRoomSelectionPage::OnHide();
    availableRooms.clear();
}

void PublicRoomSelectionPage::OnBetSliderValueChange() {
    PlaySliderSound();
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    // Leaves the texts and the button state alone when the place names no room.
    if (!room) return;
    ShowStake(*room, room->EntranceCoin());
    playBtnStates->SetState(ACTIVE);
    SetScoreField(scoreText, targetTitle, room->GameFinishType(), room->RoundCount(), room->MaxScore());
}

void PublicRoomSelectionPage::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.changedVars.contains(UserVariableNames::COIN)) OnBetSliderValueChange();
}

bool PublicRoomSelectionPage::IsEnoughCoin() const {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    // Measured by the entrance coins, the same amount that ShowStake gives the popover, so the two
    // agree: with an entrance of 500, a balance of 500 is enough.
    return room && GameManager::Account()->Chip() >= room->EntranceCoin();
}

void PublicRoomSelectionPage::OnPlayBtnClicked() {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    // A missing room has to be caught here, since the request below reads its group id.
    if (!room || playBtnStates->State() == DEACTIVE) {
        AudioManager::Play(SOUNDS::REJECT);
        return infoAnimator->SetTrigger("shake");
    }
    if (!IsEnoughCoin()) return insufficientPopover->Show(InsufficientPopover::TABS::INSUFFICIENT_CHIP);
    QuickPlayRequest(room->GameGroupId(), JoinPath::quick_play_from_room).Send();
}

}  // namespace tessel::lobby
