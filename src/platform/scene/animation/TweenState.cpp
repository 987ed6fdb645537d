#include "platform/scene/animation/TweenState.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

#include "platform/scene/Stage.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

constexpr double timeSlack = 1e-5;

struct Running {
    std::vector<std::shared_ptr<TweenState>> tweens;
    /// The part of the frame that a completing tween did not need. One started by its callback takes it over,
    /// so that chained tweens keep an even pace.
    double leftover = 0;
};

PerRun<Running> running;

std::vector<Tween> TweensOf(const QObject* target) {
    std::vector<Tween> found;
    for (const auto& tween : running->tweens) {
        if (tween->target == target && !tween->isStep && !tween->IsOver()) found.emplace_back(tween);
    }
    return found;
}

bool IsOutOfSight(const TweenState& tween) {
    const auto* item = qobject_cast<const QQuickItem*>(tween.target.data());
    if (!item || !item->window()) return false;
    // What a tween sets on a hidden item of its own shows only once the item does.
    if (tween.property && !item->isVisible()) return true;
    if (!Stage::Exists() || !Stage::Current().Cover()) return false;
    // A fade stays where it is; what moves or grows may come out from beneath a panel, so only a cover over the
    // whole window holds it.
    const bool isFade = tween.property && std::string_view(tween.property) == "opacity";
    return Stage::Current().IsCovered(
        *item, isFade ? item->mapRectToScene(item->boundingRect()) : QRectF(QPointF(), item->window()->size()));
}

}  // namespace

void TweenState::ShowLate(const QObject* target) {
    for (const auto& tween : std::vector(running->tweens)) {
        if (tween->target != target || !tween->lateAt) continue;
        const double at = *std::exchange(tween->lateAt, std::nullopt);
        const bool wasKilled = std::exchange(tween->isKilled, false);
        tween->isFinished = tween->isWaiting = false;
        tween->SeekTo(at);
        tween->isKilled = wasKilled;
    }
}

Tween TweenState::Start(QObject* target, double seconds, std::function<Setter()> begin, const char* property) {
    if (!target) return {};
    // What it sets at once comes after what earlier tweens did beneath the cover.
    if (begin && seconds <= 0) ShowLate(target);
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = std::max(seconds, 0.0);
    tween->elapsed = running->leftover;
    if (begin) tween->ease = [](float share) { return Eased(Ease::OutQuad, share); };
    if (begin && seconds <= 0) std::exchange(begin, nullptr)()(1);
    tween->begin = std::move(begin);
    tween->property = property;
    running->tweens.push_back(tween);
    return Tween(tween);
}

void TweenState::AddStep(double at, const std::shared_ptr<TweenState>& step) {
    if (!step) return;
    step->isStep = true;
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, step});
    duration = std::max(duration, at + step->TotalSeconds());
}

void TweenState::Kill() {
    // Killed in place beneath the cover: the place it had reached shows once the cover goes.
    if (isWaiting && !IsOver()) lateAt = elapsed;
    isKilled = true;
    for (const Step& step : steps) step.tween->Kill();
}

void TweenState::Notify(const Callback& callback) const {
    // The copy outlives a callback that replaces itself.
    if (callback) Log::Guard(Callback(callback));
}

void TweenState::SeekTo(double time) {
    if (IsOver() || time + timeSlack < delay) return;
    if (!std::exchange(isStarted, true)) {
        Notify(onStart);
        if (IsOver()) return;
        if (begin && !set) {
            ShowLate(target);
            set = begin();
        }
    }

    const double played = time + timeSlack - delay;
    while (loop + 1 != loops && duration > 0 && played >= (loop + 1) * duration && !IsOver()) {
        Apply(1);
        ++loop;
        for (const Step& step : std::views::reverse(steps)) step.tween->Rewind();
    }
    const bool isAtEnd = played >= (loop + 1) * duration;
    Apply(isAtEnd ? 1 : float(std::max((time - delay) / duration - loop, 0.0)));
    if (!isAtEnd || IsOver()) return;

    isFinished = true;
    const QScopedValueRollback leftover(running->leftover, std::max(time - TotalSeconds(), 0.0));
    Notify(onComplete);
}

void TweenState::Apply(float share) {
    if (IsOver()) return;
    if (loopMode == LoopMode::Yoyo && loop % 2 == 1 && steps.empty()) share = 1 - share;
    const float progress = ease ? ease(share) : share;
    if (set) Log::Guard([&] { set(progress); });
    for (size_t i = 0; i < steps.size() && !IsOver(); ++i) {
        const Step step = steps[i];
        step.tween->SeekTo(share >= 1 ? step.tween->TotalSeconds() : progress * duration - step.at);
    }
    if (!IsOver()) Notify(onUpdate);
}

void TweenState::Rewind() {
    for (const Step& step : std::views::reverse(steps)) step.tween->Rewind();
    if (set && target && !isKilled) set(0);
    loop = 0;
    isStarted = isFinished = false;
}

namespace {

/// Ends a waiting tween without touching its target. A later end of the same property stands for earlier ones.
void EndUnseen(const std::shared_ptr<TweenState>& ended) {
    for (const auto& tween : running->tweens) {
        if (tween != ended && tween->target == ended->target && tween->lateAt && tween->property && ended->property &&
            std::string_view(tween->property) == ended->property) {
            tween->lateAt.reset();
        }
    }
    ended->lateAt = ended->TotalSeconds();
    ended->isFinished = true;
}

void Advance(const std::shared_ptr<TweenState>& tween, double seconds) {
    if (tween->lateAt) {
        if (!IsOutOfSight(*tween)) TweenState::ShowLate(tween->target);
        return;
    }
    if (tween->IsOver()) return;
    tween->elapsed += seconds;
    if (tween->CanWait() && IsOutOfSight(*tween)) {
        tween->isWaiting = true;
        if (tween->loops < 0 || tween->elapsed + timeSlack < tween->TotalSeconds()) return;
        // Only its end tells anyone: it shows once the cover goes, unless someone waits for it.
        if (!tween->onComplete) return EndUnseen(tween);
    }
    if (std::exchange(tween->isWaiting, false)) TweenState::ShowLate(tween->target);
    tween->SeekTo(tween->elapsed);
}

}  // namespace

void Tweens::Advance(double seconds) {
    std::erase_if(running->tweens,
                  [](const auto& tween) { return (tween->IsOver() && !tween->lateAt) || tween->isStep; });
    for (const auto& tween : std::vector(running->tweens)) {
        if (!tween->isStep) tessel::Advance(tween, seconds);
    }
}

void Tweens::KillAll(const QObject* target) {
    for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Tweens::CompleteAll(const QObject* target) {
    for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool Tweens::IsTweening(const QObject* target) {
    return !TweensOf(target).empty();
}

void Tweens::KillEverything() {
    for (const auto& tween : std::exchange(running->tweens, {})) tween->Kill();
}

}  // namespace tessel
