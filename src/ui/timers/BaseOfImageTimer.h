#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// A timer that also drives something to look at: the seconds left in a text, inside a container shown while it runs.
class BaseOfImageTimer : public Timer {
public:
    void Start() override;
    /// Starts after that many milliseconds of game time.
    void Start(double delayTime);
    /// Resumes a countdown of `total` milliseconds of which `startTime` are left.
    void Start(double startTime, double total);
    /// Also cancels a delayed start.
    void Stop() override;

    void SetTotalTime(double ms) { totalTime = ms; }
    float CurrentFillAmount() const { return ShareOfTotal(CurrentTime() - TargetTime()); }

protected:
    /// The container and the text may be null.
    BaseOfImageTimer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver, QQuickItem* parent,
                     Label* remainingTimeText);

    virtual void OnTimeElapsedForImage();
    float ShareOfTotal(double ms) const { return totalTime != 0 ? float(ms / totalTime) : 0; }

private:
    Routine StartAfter(double delayTime);

    double totalTime;
    QPointer<Label> remainingTimeText;
    QPointer<QQuickItem> parent;
    RoutineSet delayCoroutine;
};

/// Empties a picture as the time runs out.
class FillerTimer : public BaseOfImageTimer {
public:
    /// Throws without a picture.
    FillerTimer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver, Picture* timerImage,
                QQuickItem* parent = nullptr, Label* remainingTimeText = nullptr);

protected:
    void OnTimeElapsedForImage() override;

private:
    QPointer<Picture> timerImage;
};

/// Stretches one clip over the whole countdown.
class ImageTimer : public BaseOfImageTimer {
public:
    /// Throws without an animator.
    ImageTimer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver,
               ClipAnimator* timeAnimator, QQuickItem* parent, Label* remainingTimeText, QString animationName);

    using BaseOfImageTimer::Start;
    void Start() override;
    void Stop() override;

private:
    QPointer<ClipAnimator> timeAnimator;
    QString animationName;
};

}  // namespace tessel
