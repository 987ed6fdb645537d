/*
 * Sends the invitation to everybody, then locks the button until the server's period has passed. A
 * click sets countdownTimer, and UpdateButton derives both the button's state and the running
 * picture from the time left there.
 */
#include "social/challenges/SuperChallengeButton.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel::social {

namespace {

const ChallengeSettingsViewModel& Settings() {
    return GameManager::OnlineGameSettings()->ChallengeSettings();
}

}  // namespace

void SuperChallengeButton::OnCreated() {
    superChallengeBtn->OnClick.AddListener(this, &SuperChallengeButton::OnSuperChallengeClicked);
    imageTimer = std::make_unique<ImageTimer>(0, 0, nullptr, nullptr, timerAnimator, nullptr, nullptr, "fillTimer");
    // When the picture runs out, UpdateButton finds no time left and unlocks the button.
    imageTimer->SetOnTimeOver([this](Timer&) { UpdateButton(); });
}

void SuperChallengeButton::OnActivated() {
    userCount->SetCountKeyAndParams(userCount->Key(), Settings().SuperChallengeUserCount(),
                                    {Settings().SuperChallengeUserCount()});
    UpdateButton();
}

void SuperChallengeButton::UpdateButton() {
    imageTimer->Stop();
    const qint64 left = countdownTimer.RemainingTime();
    superChallengeBtn->SetInteractable(left <= 0);
    // The picture resumes midway: with a period of 600 and 450 left, it starts at 450 of 600.
    if (left > 0) imageTimer->Start(double(left), double(Settings().SuperChallangePeriod()));
}

void SuperChallengeButton::OnSuperChallengeClicked() {
    AudioManager::Play(SOUNDS::LOGE_SUPER_INVITE);
    SuperChallengeRequest().Send();
    // Must come before UpdateButton, which would otherwise read no time left and keep the button
    // open.
    countdownTimer.SetRemainingTime(Settings().SuperChallangePeriod());
    UpdateButton();
    store::AnalyticFactory::Instance().ChallengeEvent("super");
}

}  // namespace tessel::social
