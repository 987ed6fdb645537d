#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Label.h"
#include "platform/system/Event.h"
#include "ui/features/FeatureItem.h"

namespace tessel {

/// Counts down to the end of an event that the server times.
class TimedEventItem : public FeatureItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, autoStart, false);
    SCENE_OPTIONAL(Label, countDownText);
    /// True from `onTimeStart` to `onTimeOver`, for looks that belong to a running event.
    SCENE_STATE(bool, isRunning, SetIsRunning, false);

public:
    TimedEventItem();

    void StartAuto();
    /// In milliseconds. An event without time left is over at once.
    void StartCountDown(double startTime);
    void StopCountDown() { timer.Stop(); }

    Event<> onTimeStart;
    Event<> onTimeOver;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowTimeLeft();
    void OnLanguageChange();
    void Finish();

    Timer timer;
};

}  // namespace tessel
