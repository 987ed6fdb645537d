#include "ui/features/TimedEventItem.h"

#include "app/utils/DateUtils.h"
#include "protocol/settings/FeatureParameters.h"
#include "protocol/settings/ServerClock.h"

namespace tessel {

TimedEventItem::TimedEventItem()
    : FeatureItem(FeatureParameterCombineMethod::Max),
      timer([this](Timer&) { ShowTimeLeft(); }, [this](Timer&) { Finish(); }) {}

void TimedEventItem::OnActivated() {
    if (autoStart) StartAuto();
}

void TimedEventItem::StartAuto() {
    const std::optional<FeatureParameters> parameters = ServerParameters();
    StartCountDown(parameters ? double(parameters->FinishTime() - ServerClock::Now()) : -1);
}

void TimedEventItem::StartCountDown(double startTime) {
    StopCountDown();
    if (startTime <= 0) return Finish();
    timer.Start(startTime);
    SetIsRunning(true);
    onTimeStart.Execute();
}

void TimedEventItem::ShowTimeLeft() {
    if (countDownText) countDownText->SetText(DateUtils::ToStringDayOrHHMMSS(timer.ToTimeSpan(), true));
}

void TimedEventItem::Finish() {
    SetIsRunning(false);
    onTimeOver.Execute();
}

}  // namespace tessel
