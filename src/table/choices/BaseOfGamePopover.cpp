/*
 * Plays the sound, opens the popover and runs its countdown, which only an online game gets.
 * Derived choices send their answer through SendChoice.
 */
#include "table/choices/BaseOfGamePopover.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "ui/timers/BaseOfImageTimer.h"

namespace tessel {

BaseOfGamePopover::BaseOfGamePopover() = default;
// Defined here, where ImageTimer is a complete type, as the unique_ptr needs to delete it.
BaseOfGamePopover::~BaseOfGamePopover() = default;

void BaseOfGamePopover::OnCreated() {
    imageTimer = std::make_unique<ImageTimer>(0, 0, nullptr, nullptr, timerAnimator, timeGO, remainingTime, "anTimer");
}

void BaseOfGamePopover::Show() {
    throw Error("Call  Show(float countdownTime) function");
}

void BaseOfGamePopover::Show(float countdownTime, float totalTime) {
    AudioManager::Play(SOUNDS::GAME_POPOVER);
    BaseOfPopover::Show();

    // Stopping comes before the status check, so a countdown from an earlier showing does not run
    // on offline.
    imageTimer->Stop();
    if (GameManager::GameStatus() != GAME_STATUSES::ONLINE) return;
    // With nothing left, the full length is used: 0 of 15000 starts at 15000.
    imageTimer->Start(countdownTime > 0 ? countdownTime : totalTime, totalTime);
}

void BaseOfGamePopover::OnHide() {
    imageTimer->Stop();
}

void BaseOfGamePopover::SendChoice(BaseRequestByGameStatus&& request) {
    if (TurnBasedGame* game = GamePlayControl::CurrentGame()) game->SendAndDisablePlayables(request, false, true);
}

}  // namespace tessel
