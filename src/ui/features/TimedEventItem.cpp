/*
 * Drives a countdown and reports it through `isRunning` and two events. Each start first stops the
 * count before it, then either finishes at once or starts the timer, whose callbacks write the
 * time left and end the event.
 */
#include "ui/features/TimedEventItem.h"

#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "protocol/settings/FeatureParameters.h"
#include "protocol/settings/ServerClock.h"

namespace tessel {

TimedEventItem::TimedEventItem()
    : FeatureItem(FeatureParameterCombineMethod::Max),
      timer([this](Timer&) { ShowTimeLeft(); }, [this](Timer&) { Finish(); }) {}

void TimedEventItem::OnActivated() {
    Localization::OnLanguageCodeChangeEvent().AddListener(this, &TimedEventItem::OnLanguageChange);
    if (autoStart) StartAuto();
}

void TimedEventItem::OnDeactivated() {
    Localization::OnLanguageCodeChangeEvent().RemoveListener(this, &TimedEventItem::OnLanguageChange);
    StopCountDown();
}

void TimedEventItem::StartAuto() {
    const std::optional<FeatureParameters> parameters = ServerParameters();
    // Without parameters, -1 takes the same path as an end already past: a finish at 10000 with
    // the clock at 12000 gives -2000.
    StartCountDown(parameters ? double(parameters->FinishTime() - ServerClock::Now()) : -1);
}

void TimedEventItem::StartCountDown(double startTime) {
    StopCountDown();
    // `onTimeOver` can therefore come without an `onTimeStart` before it.
    if (startTime <= 0) return Finish();
    timer.Start(startTime);
    SetIsRunning(true);
    onTimeStart.Execute();
}

void TimedEventItem::ShowTimeLeft() {
    if (countDownText) countDownText->SetText(DateUtils::ToStringDayOrHHMMSS(timer.ToTimeSpan(), true));
}

// Days and hours are written in words, which should not wait for the next tick to change language.
void TimedEventItem::OnLanguageChange() {
    // With no count running there is no time to rewrite.
    if (timer.IsRunning()) ShowTimeLeft();
}

void TimedEventItem::Finish() {
    // Set before the event, so that its listeners already find the state changed.
    SetIsRunning(false);
    onTimeOver.Execute();
}

}  // namespace tessel
