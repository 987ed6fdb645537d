/*
 * Builds and configures animations through light handles that share one TweenState. The setters
 * change that state in place and return the handle for chaining; on an empty handle they do
 * nothing. The functions in Tweens start a state with a duration and, where something moves, a
 * function that builds the setter for a progress. Sequences are states too, whose steps are other
 * tweens placed at a time in seconds.
 */
#include "platform/scene/animation/Tween.h"

#include "platform/scene/Scene.h"
#include "platform/scene/animation/TweenState.h"

namespace tessel {

// Both overloads fill the same slot, so the later call replaces the earlier easing.
Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = [ease](float share) { return Eased(ease, share); };
    return *this;
}

Tween Tween::SetEase(KeyCurve curve) const {
    if (state) state->ease = [curve = std::move(curve)](float share) { return curve.Evaluate(share); };
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (!state) return *this;
    // Zero counts as one run. A negative count is kept, and Complete treats it apart.
    state->loops = count == 0 ? 1 : count;
    state->loopMode = mode;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (state) state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

// Marks the present end as the start of the new step, then joins there. The mark has to be set
// before the step is added, since it is read from the duration.
Tween Tween::Append(const Tween& step) const {
    if (!state) return *this;
    state->lastAppendedAt = state->duration;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const {
    // Starts together with the last appended step, or with the last gap if AppendInterval came
    // after it.
    if (state) state->AddStep(state->lastAppendedAt, step.state);
    return *this;
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
    if (state) state->AddStep(atSeconds, step.state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (!state) return *this;
    // The mark stays at the beginning of the gap. With a duration of 2, an interval of 0.5 makes
    // it 2.5: a following Append starts at 2.5, but a following Join at 2.
    state->lastAppendedAt = state->duration;
    state->duration += std::max(seconds, 0.f);
    return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback becomes the completion of a step of no length, so it takes its place in the
    // sequence like any other step.
    return state ? Append(Tweens::Delay(state->target, 0, std::move(callback))) : *this;
}

bool Tween::IsActive() const {
    return state && !state->IsOver();
}

void Tween::Kill() const {
    if (state) state->Kill();
}

void Tween::Complete() const {
    // A callback may overwrite the handle that this was called on.
    const std::shared_ptr<TweenState> kept = state;
    if (!kept) return;
    if (kept->loops < 0) kept->Kill();
    TweenState::ShowLate(kept->target);
    kept->isWaiting = false;
    kept->SeekTo(kept->TotalSeconds());
}

namespace Tweens {
namespace {

// Works for numbers and vectors alike, as it needs only multiplication by a float and addition.
// Progress outside 0 to 1, as some easings give, carries the value past its ends.
template <class Value, class Get, class Set>
Tween Toward(const char* property, QQuickItem* item, Get get, Set set, Value to, float seconds) {
    return TweenState::Start(
        item, seconds,
        [=]() -> TweenState::Setter {
            // The starting value is read when the state asks for the setter, and then held for as
            // long as that setter is used.
            return [=, from = Value(get(item))](float progress) { set(item, from * (1 - progress) + to * progress); };
        },
        property);
}

Tween MoveOnAxis(QQuickItem* item, int axis, float to, float seconds) {
    const auto get = [axis](QQuickItem* moved) { return Scene::Position(moved)[axis]; };
    const auto set = [axis](QQuickItem* moved, float value) {
        // The position is read anew at each step and only one axis replaced, so that MoveX and
        // MoveY can run on the same item without undoing each other.
        QVector2D position = Scene::Position(moved);
        position[axis] = value;
        Scene::SetPosition(moved, position);
    };
    return Toward(axis == 0 ? "x" : "y", item, get, set, to, seconds);
}

}  // namespace

Tween Sequence(QObject* target) {
    return TweenState::Start(target, 0, nullptr);
}

Tween Delay(QObject* target, float seconds, Callback then) {
    // The callback takes the completion slot: calling OnComplete on the returned tween replaces
    // it.
    return TweenState::Start(target, seconds, nullptr).OnComplete(std::move(then));
}

// Both ends are fixed by the call, unlike the tweens that read their start from an item.
Tween Value(QObject* target, float from, float to, float seconds, std::function<void(float)> set) {
    const TweenState::Setter apply = [=](float progress) { set(std::lerp(from, to, progress)); };
    return TweenState::Start(target, seconds, [apply] { return apply; });
}

Tween Color(QObject* target, QColor from, QColor to, float seconds, std::function<void(QColor)> set) {
    return Value(target, 0, 1, seconds, [=](float progress) {
        const auto mix = [&](auto channel) {
            // An easing that overshoots would otherwise take a channel out of the range of 0 to 1.
            return std::clamp(std::lerp((from.*channel)(), (to.*channel)(), progress), 0.f, 1.f);
        };
        set(QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF)));
    });
}

Tween Move(QQuickItem* item, QVector2D position, float seconds) {
    return Toward("position", item, Scene::Position, Scene::SetPosition, position, seconds);
}

Tween MoveX(QQuickItem* item, float x, float seconds) {
    return MoveOnAxis(item, 0, x, seconds);
}

Tween MoveY(QQuickItem* item, float y, float seconds) {
    return MoveOnAxis(item, 1, y, seconds);
}

Tween MoveOnCanvas(QQuickItem* item, QVector2D canvasPoint, float seconds) {
    // Start and target are both in canvas coordinates, and each step is written through the canvas
    // setter.
    return Toward("position", item, Scene::CanvasPosition, Scene::SetCanvasPosition, canvasPoint, seconds);
}

Tween MoveAlong(QQuickItem* item, QList<QVector2D> positions, float seconds) {
    return TweenState::Start(item, seconds, [=]() -> TweenState::Setter {
        // The path is built with the item's position at that moment as its first point. PointAt
        // stops at either end, so an overshooting easing does not leave the path.
        const SplinePath path(QList{Scene::Position(item)} + positions);
        return [item, path](float progress) { Scene::SetPosition(item, path.PointAt(progress)); };
    });
}

Tween Resize(QQuickItem* item, QVector2D size, float seconds) {
    return Toward("size", item, Scene::Size, Scene::SetSize, size, seconds);
}

Tween Scale(QQuickItem* item, QVector2D scale, float seconds) {
    return Toward("scale", item, Scene::Scale, Scene::SetScale, scale, seconds);
}

Tween Scale(QQuickItem* item, float scale, float seconds) {
    return Scale(item, QVector2D(scale, scale), seconds);
}

// Only the start is adjusted, so the item ends on exactly the given angles. For Shortest, the
// start is moved by whole turns to within 180 degrees of the target: from 350 to 10 runs from -10
// to 10. Otherwise only full turns are dropped from the start, and the same call turns back from
// 350 to 10.
Tween Rotate(QQuickItem* item, QVector3D angles, float seconds, RotateMode mode) {
    const auto start = [angles, mode](QQuickItem* turned) {
        QVector3D from = Scene::WorldRotation(turned);
        for (int axis = 0; axis < 3; ++axis) {
            from[axis] = mode == RotateMode::Shortest ? angles[axis] - std::remainder(angles[axis] - from[axis], 360.f)
                                                      : std::fmod(from[axis], 360.f);
        }
        return from;
    };
    return Toward("rotation", item, start, Scene::SetWorldRotation, angles, seconds);
}

Tween Fade(QQuickItem* item, float alpha, float seconds) {
    // setOpacity itself holds the value between 0 and 1, so no clamp is needed for easings that
    // overshoot.
    return Toward("opacity", item, std::mem_fn(&QQuickItem::opacity), std::mem_fn(&QQuickItem::setOpacity), alpha,
                  seconds);
}

}  // namespace Tweens
}  // namespace tessel
