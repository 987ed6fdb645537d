#include "ui/timers/BaseOfImageTimer.h"

#include "platform/system/Error.h"

namespace tessel {

BaseOfImageTimer::BaseOfImageTimer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver,
                                   QQuickItem* parent, Label* remainingTimeText)
    : Timer(startTime, targetTime, {}, std::move(onTimeOver)),
      totalTime(startTime - targetTime),
      remainingTimeText(remainingTimeText),
      parent(parent) {
    SetOnElapsed([this, onTimeElapsed = std::move(onTimeElapsed)](Timer& timer) {
        const Lifeline self(this);
        if (onTimeElapsed) onTimeElapsed(timer);
        if (self.IsAlive()) OnTimeElapsedForImage();
    });
}

void BaseOfImageTimer::Start() {
    const Lifeline self(this);
    Timer::Start();
    if (self.IsAlive()) Scene::SetActive(parent, true);
}

void BaseOfImageTimer::Start(double delayTime) {
    delayCoroutine.StopAll();
    if (delayTime <= 0) return Start();
    delayCoroutine.Start(StartAfter(delayTime));
}

void BaseOfImageTimer::Start(double startTime, double total) {
    totalTime = total;
    Timer::Start(startTime);
}

Routine BaseOfImageTimer::StartAfter(double delayTime) {
    co_await WaitSeconds(delayTime / 1000);
    Start();
}

void BaseOfImageTimer::Stop() {
    Timer::Stop();
    Scene::SetActive(parent, false);
    delayCoroutine.StopAll();
}

void BaseOfImageTimer::OnTimeElapsedForImage() {
    if (remainingTimeText) remainingTimeText->SetText(QString::number(qint64(std::ceil(CurrentTimeBySecond()))));
}

FillerTimer::FillerTimer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver,
                         Picture* timerImage, QQuickItem* parent, Label* remainingTimeText)
    : BaseOfImageTimer(startTime, targetTime, std::move(onTimeElapsed), std::move(onTimeOver), parent,
                       remainingTimeText),
      timerImage(timerImage) {
    if (!timerImage) throw Error("Timer Image can not null!");
    constexpr double smoothIntervalMs = 10;
    SetElapsedInterval(smoothIntervalMs);
}

void FillerTimer::OnTimeElapsedForImage() {
    BaseOfImageTimer::OnTimeElapsedForImage();
    if (timerImage) timerImage->SetFillAmount(ShareOfTotal(CurrentTime()));
}

ImageTimer::ImageTimer(double startTime, double targetTime, Handler onTimeElapsed, Handler onTimeOver,
                       ClipAnimator* timeAnimator, QQuickItem* parent, Label* remainingTimeText, QString animationName)
    : BaseOfImageTimer(startTime, targetTime, std::move(onTimeElapsed), std::move(onTimeOver), parent,
                       remainingTimeText),
      timeAnimator(timeAnimator),
      animationName(std::move(animationName)) {
    if (!timeAnimator) throw Error("animator can not null !");
}

void ImageTimer::Start() {
    const Lifeline self(this);
    BaseOfImageTimer::Start();
    if (!self.IsAlive() || !Scene::IsActiveInScene(timeAnimator)) return;
    timeAnimator->SetSpeed(ShareOfTotal(timeAnimator->ClipLength(animationName) * 1000));
    timeAnimator->Play(animationName, 1 - ShareOfTotal(StartTime()));
}

void ImageTimer::Stop() {
    BaseOfImageTimer::Stop();
    if (Scene::IsActiveInScene(timeAnimator)) timeAnimator->Play(animationName, 1);
}

}  // namespace tessel
