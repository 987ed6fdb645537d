/*
 * Keeps the knockout button's reward, picture and countdown in step with the player's account and
 * the server's config. While active it listens for level and language changes, and
 * UpdateKnockOutState redraws it as a whole. The finish timer writes the countdown on its ticks
 * and hides the button's parent at the end. UpdateStatus separately decides, from the config and
 * the quick-play tutorial, whether that parent shows.
 */
#include "lobby/game_buttons/MainMenuKnockoutBtn.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "lobby/knockout/KnockoutMapMenu.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "tutorials/locks/LockedFeature.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {

namespace {

const KnockoutConfigViewModel& Config() {
    return GameManager::OnlineGameSettings()->KnockoutConfig();
}

QString MultiplierText() {
    return QString::number(Config().RewardMultiplier()) + 'X';
}

/// What the player's own run would pay or, without one, what any stake is multiplied by.
QString RewardText() {
    const auto& run = GameManager::Account()->Knockout();
    // A run with no health left counts as no run, so the text falls back to the multiplier: a
    // multiplier of 5 reads 5X.
    const bool isRunning = run && run->HealthCount() != 0;
    return isRunning ? ProductStringUtils::ChipShortToString(run->RewardAmount(), true) : MultiplierText();
}

}  // namespace

MainMenuKnockoutBtn::MainMenuKnockoutBtn()
    : eventFinishTimer([this](Timer&) { ShowTimeLeft(); }, [this](Timer&) { OnTimeOver(); }) {}

void MainMenuKnockoutBtn::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &MainMenuKnockoutBtn::OnUserVariablesUpdate);
    // The days are written in words, which should not wait for the next tick to change language.
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &MainMenuKnockoutBtn::OnLanguageChange);
    UpdateKnockOutState();
}

void MainMenuKnockoutBtn::OnDeactivated() {
    listening.Clear();
    // Stopping the timer makes the next activation start it afresh from the config's remaining
    // time.
    eventFinishTimer.Stop();
}

void MainMenuKnockoutBtn::OnClicked() {
    KnockoutMapMenu::Navigate();
}

void MainMenuKnockoutBtn::UpdateStatus() {
    const bool isNewcomer = GameManager::Account()->IsTutorialAvailable(TUTORIAL_TYPES::QUICK_PLAY);
    Scene::SetActive(parentOfBtn, Config().IsActive() && !isNewcomer);
}

void MainMenuKnockoutBtn::UpdateKnockOutState() {
    // Config() dereferences the settings, so nothing below may run before they exist.
    if (!GameManager::OnlineGameSettings()) return;
    const KNOCKOUT_STATE state = Config().StateByMe();
    lockedFeature->SetLevel(Config().MinLevelRequired());
    UpdateRewardTexts(RewardText());
    uiUpdater->SetState(state);
    // The state's number is the index into the sprite list. When the level is too low the picture
    // keeps its last sprite.
    if (state != KNOCKOUT_STATE::LEVEL_NOT_ENOUGH) knockoutCardImage->SetSprite(knockoutCardSprites.value(int(state)));

    // A running timer is only redrawn, not restarted. The line after this one asks the timer
    // again, so the clock's holder shows only if the timer really runs.
    eventFinishTimer.IsRunning() ? ShowTimeLeft()
                                 : eventFinishTimer.Start(double(Config().RemainingTime().RemainingTime()));
    Scene::SetActive(timerText->parentItem(), eventFinishTimer.IsRunning());
}

void MainMenuKnockoutBtn::UpdateRewardTexts(const QString& reward) {
    for (Label* line : rewardTexts) {
        if (line->IsActiveSelf()) line->SetText(reward);
    }
}

void MainMenuKnockoutBtn::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.changedVars.contains(UserVariableNames::LEVEL)) UpdateKnockOutState();
}

void MainMenuKnockoutBtn::OnLanguageChange() {
    if (eventFinishTimer.IsRunning()) ShowTimeLeft();
}

void MainMenuKnockoutBtn::ShowTimeLeft() {
    timerText->SetText(DateUtils::ToStringDayOrHHMMSS(eventFinishTimer.ToTimeSpan()));
}

void MainMenuKnockoutBtn::OnTimeOver() {
    Scene::SetActive(parentOfBtn, false);
    timerText->SetText({});
    // The run's own reward no longer applies once the time is over, so the plain multiplier
    // returns.
    UpdateRewardTexts(MultiplierText());
    Scene::SetActive(timerText->parentItem(), false);
}

}  // namespace tessel::lobby
