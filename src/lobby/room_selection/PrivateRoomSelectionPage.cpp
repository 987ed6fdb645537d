/*
 * Lets the player set up a private table with two sliders, one for the stake and one for the
 * target that the stake offers. Moving the stake slider shows the new stake, returns the target to
 * 0 and fits the target slider to the new list. Both the button and a change to the private-table
 * access end in TryToCreate, which either sends the request or shows what stands in the way.
 * betIndex and scoreIndex remember what was last shown, so that only a real move makes a sound.
 */
#include "lobby/room_selection/PrivateRoomSelectionPage.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/vocabulary/VariableNames.h"
#include "lobby/room_selection/PublicRoomSelectionPage.h"
#include "lobby/room_selection/RoomOffers.h"
#include "net/ClientEvents.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "tutorials/controller/TutorialController.h"

namespace tessel::lobby {

namespace {

constexpr char lastSelectedFinishIndexKey[] = "privateRoomLastSelectedFinishIndex";

}  // namespace

// The checks go from what the player cannot mend to what can be bought: a stake without targets is
// refused before any offer appears, and access is asked for before chips. A player who lacks both
// therefore sees the exchange tab first.
bool PrivateRoomSelectionPage::TryToCreate(const PrivateRoomPropertiesViewModel& room, int targetIndex,
                                           bool isEnoughCoin, InsufficientPopover& shortage, ClipAnimator& refusal) {
    const auto account = GameManager::Account();
    if (RoomOffers::Targets(room).empty()) {
        AudioManager::Play(SOUNDS::REJECT);
        refusal.SetTrigger("shake");
    } else if (!account->CanUsePrivateRoom()) {
        shortage.Show(InsufficientPopover::TABS::EXCHANGE_POPOVER);
    } else if (!isEnoughCoin) {
        shortage.Show(InsufficientPopover::TABS::INSUFFICIENT_CHIP);
    } else {
        return CreatePrivateGameRequest(room.GameGroupId(), targetIndex).Send();
    }
    return false;
}

bool PrivateRoomSelectionPage::CanSetUpTheTable() const {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    return room && !RoomOffers::Targets(*room).empty();
}

bool PrivateRoomSelectionPage::IsEnoughCoin() const {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    // No room at the slider's place counts as not enough; a balance equal to the bet is enough.
    return room && GameManager::Account()->Chip() >= room->BetAmount();
}

int PrivateRoomSelectionPage::LastSelectedFinishIndex() const {
    return Preferences::GetInt(lastSelectedFinishIndexKey);
}

void PrivateRoomSelectionPage::SetLastSelectedFinishIndex(int index) const {
    Preferences::SetInt(lastSelectedFinishIndexKey, index);
}

void PrivateRoomSelectionPage::OnCreated() {
    BaseRoomSelectionPage::OnCreated();
    scoreSlider->OnValueChanged.AddListener(this, &PrivateRoomSelectionPage::OnScoreSliderValueChange);
    createButton->OnClick.AddListener(this, &PrivateRoomSelectionPage::OnCreateGameBtnClicked);
}

void PrivateRoomSelectionPage::OnShow() {
    insufficientPopover->LoadPrivateTableOffer();
    // The list is filled before BeginShowing, which reads both its stakes and its size.
    availableRooms = RoomOffers::Private(GameType());
    BeginShowing(availableRooms);
    const bool isOnTour = tutorials::TutorialController::ShowingTutorialType().has_value();
    // Set without notice, so that the handler runs exactly once, by the call below.
    betSlider->SetValueWithoutNotify(isOnTour ? 0 : float(LastSelectedBet()));
    OnBetSliderValueChange();
    // Has to follow the stake handler, which puts the target back to 0 and sets the range for this
    // stake.
    SelectTarget(LastSelectedFinishIndex());
    FinishShowing();
}

void PrivateRoomSelectionPage::OnHide() {
    BaseRoomSelectionPage::OnHide();
    SetLastSelectedFinishIndex(TargetIndex());
}

void PrivateRoomSelectionPage::OnBetSliderValueChange() {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    if (!room) return;
    // The exchange stores the new place and yields the old one. Going from 1 to 2 compares 1 with
    // 2 and sounds; a refresh at 2 compares 2 with 2 and stays silent.
    if (std::exchange(betIndex, BetIndex()) != BetIndex()) PlaySliderSound();
    ShowStake(*room, room->BetAmount());
    const int targetCount = int(RoomOffers::Targets(*room).size());
    SetHasTargets(targetCount > 0);
    // The target goes to 0 before the range changes, so the old place cannot lie outside a shorter
    // list.
    SelectTarget(0);
    // Four targets give 0 to 3. No targets would give -1, which is raised to 0.
    scoreSlider->SetRange(0, float(std::max(targetCount - 1, 0)));
}

void PrivateRoomSelectionPage::SelectTarget(int index) {
    scoreSlider->SetValueWithoutNotify(float(index));
    // Takes the place back from the slider, so the next change is measured against what it really
    // holds.
    scoreIndex = TargetIndex();
    ShowTarget();
}

void PrivateRoomSelectionPage::OnScoreSliderValueChange() {
    if (std::exchange(scoreIndex, TargetIndex()) != TargetIndex()) PlaySliderSound();
    ShowTarget();
}

void PrivateRoomSelectionPage::ShowTarget() {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    // Kept in a local because target points into it until the end of the method.
    const std::vector<int> targets = room ? RoomOffers::Targets(*room) : std::vector<int>();
    const int* target = RoomOffers::At(targets, TargetIndex());
    if (!target) {
        // The field still names what the table would be played to; the template says there is nothing to choose.
        scoreText->SetText({});
        if (room) PublicRoomSelectionPage::SetTargetTitle(targetTitle, room->GameFinishType());
        return;
    }
    // The same number goes in as round count and as maximum score; the finish type decides which
    // one is used.
    PublicRoomSelectionPage::SetScoreField(scoreText, targetTitle, room->GameFinishType(), *target, *target);
}

void PrivateRoomSelectionPage::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Read before the refresh below, which resets the target. If target 2 was chosen and the
    // update brings both coins and access, the refresh shows 0, and SelectTarget puts 2 back
    // before the table is requested.
    const int chosenTarget = TargetIndex();
    if (update.changedVars.contains(UserVariableNames::COIN) || update.IsMembershipFeatureUpdated())
        OnBetSliderValueChange();
    if (!update.changedVars.contains(UserVariableNames::PRIVATE_TABLE_FINISH_TIME)) return;
    // The access was bought for the table that the player had set up.
    SelectTarget(chosenTarget);
    // Goes through all the checks of TryToCreate again, so a player who has access but too few
    // chips now gets the chip tab.
    OnCreateGameBtnClicked();
}

void PrivateRoomSelectionPage::OnCreateGameBtnClicked() {
    const auto* room = RoomOffers::At(availableRooms, BetIndex());
    if (room) TryToCreate(*room, TargetIndex(), IsEnoughCoin(), *insufficientPopover, *infoAnimator);
}

}  // namespace tessel::lobby
