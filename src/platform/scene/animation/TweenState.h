#pragma once

#include "platform/scene/animation/Tween.h"

namespace tessel {

/// One tween or sequence. Time only moves forward, and counts from before the delay.
struct TweenState : std::enable_shared_from_this<TweenState> {
    using Setter = std::function<void(float progress)>;

    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    /// Registers a tween. `begin` reads the start value and returns what applies the progress; `property` names
    /// what it sets, so that a later tween's end beneath the cover may stand for an earlier one's.
    static Tween Start(QObject* target, double seconds, std::function<Setter()> begin, const char* property = nullptr);
    /// Shows what the target's tweens did beneath the cover, in their order.
    static void ShowLate(const QObject* target);

    double TotalSeconds() const { return delay + duration * std::max(loops, 1); }
    bool IsOver() const { return isFinished || isKilled || !target; }
    void SeekTo(double time);
    void AddStep(double at, const std::shared_ptr<TweenState>& step);
    void Kill();
    /// A lone tween that only sets its target, or tells its end, can wait beneath the cover.
    bool CanWait() const { return begin && steps.empty() && !onStart && !onUpdate && !isStep; }

    QPointer<QObject> target;
    std::function<Setter()> begin;
    std::function<float(float)> ease;
    Callback onStart, onUpdate, onComplete;
    std::vector<Step> steps;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    double lastAppendedAt = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool isStep = false;
    const char* property = nullptr;
    /// Its target is hidden or lies wholly beneath the stage's cover: time moves on, the target is left alone.
    bool isWaiting = false;
    /// Set in a sequence or a tween with callbacks, all of whose targets are out of sight: the progress that it
    /// keeps from its target, until a callback or the next tween of that target may look.
    std::optional<float> heldProgress;
    const TweenState* heldBy = nullptr;
    /// Ended or killed beneath the cover at this time, and yet to show it.
    std::optional<double> lateAt;
    bool isFinished = false;

    /// Shows what the held tweens of that sequence or that target, or of all, keep from their targets, in the order
    /// in which they would have set them.
    static void ShowHeld(const TweenState* root = nullptr, const QObject* target = nullptr);

private:
    void Apply(float share);
    void Set(float progress);
    void ShowOwnHeld();
    void Rewind();
    void Notify(const Callback& callback) const;

    Setter set;
    int loop = 0;
    bool isStarted = false;
    bool isKilled = false;
};

}  // namespace tessel
