/*
 * Turns a rating from the slider or a face into a whole number of stars, and drives the stars,
 * faces and send button from it. Both inputs meet in OnRatingClicked and then ChangeRate, which
 * stores the count in rateValue. Sending locks the group, reports that count, and opens the store
 * review if the count reaches the configured minimum; the thanks wait until the app regains focus.
 */
#include "ui/sharing/RateUsComponent.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/zone/ZoneMessages.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel {

namespace {

using Trigger = RateUsComponent::ANIMATOR_TRIGGERS;

// The send button's state and one trigger for each entry of animators, in the same order.
struct StarLook {
    int buttonState;
    std::array<Trigger, 3> faces;
};

/// By the number of stars; any other number shows the first.
constexpr std::array<StarLook, 6> starLooks{{
    {0, {Trigger::off, Trigger::off, Trigger::off}},
    {1, {Trigger::star1, Trigger::off, Trigger::off}},
    {1, {Trigger::star2, Trigger::off, Trigger::off}},
    {2, {Trigger::off, Trigger::star3, Trigger::off}},
    {3, {Trigger::off, Trigger::off, Trigger::star4}},
    {3, {Trigger::off, Trigger::off, Trigger::star5}},
}};

}  // namespace

void RateUsComponent::OnActivated() {
    if (slider) slider->OnValueChanged.AddListener(this, &RateUsComponent::OnRatingClicked);
    NativeUtilsFactory::PrepareReview();
    // Gives -5 stars, which differs from every count from 0 to 5, so the early return in
    // ChangeRate cannot skip the reset. A rate of 0 would be skipped while rateValue is still 0.
    ChangeRate(-1);
    if (messageInputField)
        messageInputField->SetText({});
    else if (messageInputFieldTmp)
        messageInputFieldTmp->SetText({});
    isRateOnStoreInProgress = false;
    store::AnalyticFactory::Instance().RateUsShowed(place);
    // A group locked by an earlier send does not get the opening animation again.
    if (Group().IsInteractable() && mainAnimator) mainAnimator->SetTrigger(EnumName(Trigger::on));
}

void RateUsComponent::OnDeactivated() {
    if (slider) slider->OnValueChanged.RemoveListener(this, &RateUsComponent::OnRatingClicked);
}

void RateUsComponent::OnRatingClicked(float rate) {
    if (mainAnimator) mainAnimator->SetTrigger(EnumName(Trigger::off));
    ChangeRate(rate);
}

void RateUsComponent::OnEmojiClicked(int star) {
    // Set without notifying, so that OnRatingClicked runs once, by the direct call below, which
    // also works without a slider.
    if (slider) slider->SetValueWithoutNotify(float(star) / 5);
    OnRatingClicked(float(star) / 5);
}

void RateUsComponent::ChangeRate(float rate) {
    // Any part of a star counts as a whole one: 0.5 gives 2.5 and so 3 stars.
    const int stars = int(std::ceil(rate * 5));
    // Movement within the same star must not fire the animator triggers again.
    if (stars == rateValue) return;
    rateValue = stars;
    for (int i = 0; i < rateSelectedItems.size(); ++i)
        if (rateSelectedItems[i]) rateSelectedItems[i]->setVisible(i < stars);
    const StarLook& look = stars >= 1 && stars <= 5 ? starLooks[stars] : starLooks[0];
    if (rateBtnStates) rateBtnStates->SetState(look.buttonState);
    for (int i = 0; i < animators.size() && i < int(look.faces.size()); ++i)
        if (animators[i]) animators[i]->SetTrigger(EnumName(look.faces[i]));
}

QString RateUsComponent::Message() const {
    if (messageInputField) return messageInputField->Text();
    // Reached only with messageInputFieldTmp set, because the caller checks that one of the two
    // fields exists.
    return StringUtils::GetFilteredInput(messageInputFieldTmp->Text());
}

void RateUsComponent::OnRateBtnClicked() {
    Group().SetInteractable(false);
    if (messageInputField || messageInputFieldTmp) RateUsRequest(rateValue, place, Message()).Send();
    store::AnalyticFactory::Instance().RateUsClicked(place, rateValue);
    const auto settings = GameManager::OnlineGameSettings();
    if (settings && rateValue >= settings->AppConfigs().RateSettings().MinRate()) {
        NativeUtilsFactory::OpenReview();
        isRateOnStoreInProgress = true;
    }
}

void RateUsComponent::OnAppFocus(bool hasFocus) {
    // The exchange clears the flag, so one trip to the review brings one toast, and other focus
    // changes bring none.
    if (hasFocus && std::exchange(isRateOnStoreInProgress, false))
        InGameNotification::AddWithLocalization("RATE_US_THANKS");
}

}  // namespace tessel
