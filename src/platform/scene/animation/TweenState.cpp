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
    /// While a sequence whose every target is out of sight plays, its tweens keep their progress from their targets.
    bool isHolding = false;
    /// The sequence that is playing so; only compared.
    const TweenState* holdingRoot = nullptr;
    /// The tweens that keep a progress, the one that would have set its target last at the end.
    std::vector<std::shared_ptr<TweenState>> held;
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
    ShowOwnHeld();
    isKilled = true;
    for (const Step& step : steps) step.tween->Kill();
}

void TweenState::Notify(const Callback& callback) const {
    if (!callback) return;
    // A callback may look at any target, or change the game: it sees every target where it has got.
    ShowHeld();
    const QScopedValueRollback inSight(running->isHolding, false);
    // The copy outlives a callback that replaces itself.
    Log::Guard(Callback(callback));
}

void TweenState::Set(float progress) {
    if (!set || !target) return;

    if (!running->isHolding) {
        if (heldProgress) std::erase(running->held, shared_from_this());
        heldProgress.reset();
        Log::Guard([&] { set(progress); });
        return;
    }
    if (heldProgress) std::erase(running->held, shared_from_this());
    heldProgress = progress;
    heldBy = running->holdingRoot;
    running->held.push_back(shared_from_this());
}

void TweenState::ShowOwnHeld() {
    if (!heldProgress) return;
    const float progress = *std::exchange(heldProgress, std::nullopt);
    std::erase(running->held, shared_from_this());
    if (set && target) Log::Guard([&] { set(progress); });
}

void TweenState::ShowHeld(const TweenState* root, const QObject* target) {
    std::vector<std::shared_ptr<TweenState>> shown;
    std::erase_if(running->held, [&](const auto& tween) {
        if ((root && tween->heldBy != root) || (target && tween->target != target)) return false;
        shown.push_back(tween);
        return true;
    });
    for (const auto& tween : shown) {
        const float progress = *std::exchange(tween->heldProgress, std::nullopt);
        if (tween->set && tween->target) Log::Guard([&] { tween->set(progress); });
    }
}

void TweenState::SeekTo(double time) {
    if (IsOver() || time + timeSlack < delay) return;
    if (!std::exchange(isStarted, true)) {
        Notify(onStart);
        if (IsOver()) return;
        if (begin && !set) {
            // It starts from where the tweens before it have got.
            ShowHeld(nullptr, target);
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
    ShowOwnHeld();
    const QScopedValueRollback leftover(running->leftover, std::max(time - TotalSeconds(), 0.0));
    Notify(onComplete);
}

void TweenState::Apply(float share) {
    if (IsOver()) return;
    if (loopMode == LoopMode::Yoyo && loop % 2 == 1 && steps.empty()) share = 1 - share;
    const float progress = ease ? ease(share) : share;
    Set(progress);
    for (size_t i = 0; i < steps.size() && !IsOver(); ++i) {
        const Step step = steps[i];
        step.tween->SeekTo(share >= 1 ? step.tween->TotalSeconds() : progress * duration - step.at);
    }
    if (!IsOver()) Notify(onUpdate);
}

void TweenState::Rewind() {
    for (const Step& step : std::views::reverse(steps)) step.tween->Rewind();
    if (!isKilled) Set(0);
    loop = 0;
    isStarted = isFinished = false;
}

namespace {

/// Whether a sequence, or a tween with callbacks, sets only what is out of sight. Its callbacks come on time all the
/// same, and each sees every target where it has got.
bool AreAllOutOfSight(const TweenState& tween) {
    bool isAny = false;
    const std::function<bool(const TweenState&)> isOut = [&](const TweenState& part) {
        if (part.IsOver()) return true;
        if (part.begin || part.heldProgress) {
            isAny = true;
            if (!IsOutOfSight(part)) return false;
        }
        return std::ranges::all_of(part.steps, [&](const TweenState::Step& step) { return isOut(*step.tween); });
    };
    return isOut(tween) && isAny;
}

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
    const bool isHeld = !tween->CanWait() && AreAllOutOfSight(*tween);
    // Once a sequence comes into sight, all of it shows where it has got.
    if (!isHeld && !running->held.empty()) TweenState::ShowHeld(tween.get());
    const QScopedValueRollback holding(running->isHolding, isHeld);
    const QScopedValueRollback<const TweenState*> holder(running->holdingRoot, tween.get());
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

void Tweens::ShowHeld(const QObject* target) {
    if (!running->held.empty()) TweenState::ShowHeld(nullptr, target);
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
