/*
 * Carries what the stake pages share: the slider, the stake's texts, the team cup reward with its
 * tip, and the subscription to user variables. A derived page fills its own room list first,
 * because BeginShowing leads to OfferStakes, which asks for AvailableRoomCount. It then places the
 * slider, shows the stake and calls FinishShowing; playAudio stays false in between, so setting up
 * makes no slider sound. OnHide ends the subscription and stores the slider's place under the key
 * that the derived page names.
 */
#include "lobby/room_selection/BaseRoomSelectionPage.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "lobby/room_selection/RoomSelection.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/RoomProperties.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "table/vocabulary/GameUtils.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {

namespace {

bool IsTourShowing() {
    return tutorials::TutorialController::ShowingTutorialType().has_value();
}

}  // namespace

void BaseRoomSelectionPage::OnCreated() {
    betSlider->OnValueChanged.AddListener(this, &BaseRoomSelectionPage::OnBetSliderValueChange);
}

GAME_TYPES BaseRoomSelectionPage::GameType() const {
    // The game type belongs to the enclosing RoomSelection, so the page has to be placed somewhere
    // beneath one before this is called.
    return Require(Scene::FindInParents<RoomSelection>(parentItem()), "The room selection")->GameType();
}

int BaseRoomSelectionPage::LastSelectedBet() const {
    // This is a slider position and not an amount of chips, as OnHide stores BetIndex.
    return Preferences::GetInt(LastSelectedBetPlayerPrefsKey());
}

void BaseRoomSelectionPage::OfferStakes() {
    playAudio = false;
    // Subscribes ahead of the check for rooms, so a page without rooms hears updates too.
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this,
                  &BaseRoomSelectionPage::OnAnyUserVariablesUpdate);
    if (AvailableRoomCount() <= 0) {
        roomAvailableState->SetState(ROOM_AVAILABLE::NO_AVAIABLE);
        return Log::Error("Available room count is ZERO for Private Room on GameType:" + EnumName(GameType()));
    }
    roomAvailableState->SetState(ROOM_AVAILABLE::READY);
    // Positions are room indices: five rooms give the range 0 to 4.
    betSlider->SetRange(0, float(AvailableRoomCount() - 1));
}

void BaseRoomSelectionPage::FinishShowing() {
    playAudio = true;
    chatSetting->SetStartValues();
}

void BaseRoomSelectionPage::OnHide() {
    listening.Clear();
    insufficientPopover->Hide();
    chatSetting->OnHide();
    Preferences::SetInt(LastSelectedBetPlayerPrefsKey(), BetIndex());
}

void BaseRoomSelectionPage::SetSliderValue(int betAmount) {
    // With stakes 100, 500 and 1000, an amount of 500 moves the slider to 1. Equal stakes select
    // the first of them, and an unknown amount leaves the slider where it is.
    const qsizetype index = availableRoomBetAmounts.indexOf(betAmount);
    if (index >= 0) betSlider->SetValue(float(index));
}

// The stake shown and the chips needed are separate, since a page may ask for more than the bet:
// the public page passes the entrance coins, the private page the bet itself.
void BaseRoomSelectionPage::ShowStake(const BaseRoomPropertiesViewModel& room, qint64 minimumChips) {
    betText->SetText(ProductStringUtils::ChipToString(room.BetAmount()));
    insufficientPopover->SetMinBetAmount(minimumChips);
    SetTeamEventReward(room.TeamCup());
}

void BaseRoomSelectionPage::SetTeamEventReward(int rewardAmount) {
    const TeamConfigViewModel& teams = GameManager::Account()->TeamConfig();
    const bool isOffered = rewardAmount > 0 && teams.IsTeamEventsActive();
    Scene::SetActive(teamEventRewardObject, isOffered);
    if (!isOffered) return;

    // Partners share the table's cups.
    const int myShare = GameUtils::IsGamePaired(GameType()) ? rewardAmount / 2 : rewardAmount;
    teamEventRewardInfoText->SetParams({myShare, teams.CupName()});
    cupIcon->SetIcon(teams.cupAsset, "Icon");
    ShowTeamRewardTooltipOnce();
}

void BaseRoomSelectionPage::ShowTeamRewardTooltipOnce() {
    // ShowStake comes through here at each refresh, so the handle keeps a second wait from
    // starting while one is pending.
    if (isTeamEventRewardTooltipShown || waitingTooltip) return;
    if (IsTourShowing()) {
        waitingTooltip = StartCoroutine(ShowTeamRewardTooltipAfterTheTour());
        return;
    }
    isTeamEventRewardTooltipShown = true;
    teamRewardTooltip->Show();
}

Routine BaseRoomSelectionPage::ShowTeamRewardTooltipAfterTheTour() {
    co_await WaitUntil([] { return !IsTourShowing(); });
    // The slider may have moved to a stake without cups during the tour. The tip then stays
    // unshown and is not marked as shown.
    if (!Scene::IsActiveInScene(teamEventRewardObject)) co_return;
    isTeamEventRewardTooltipShown = true;
    teamRewardTooltip->Show();
}

void BaseRoomSelectionPage::PlaySliderSound() const {
    if (playAudio) AudioManager::Play(SOUNDS::SLIDER);
}

void BaseRoomSelectionPage::OnAnyUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMine()) OnUserVariablesUpdate(update);
}

}  // namespace tessel::lobby
