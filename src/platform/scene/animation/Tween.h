#pragma once

#include <QColor>
#include <QVector3D>

#include "platform/scene/animation/Curves.h"
#include "platform/system/Callback.h"

class QQuickItem;

namespace tessel {

struct TweenState;

enum class RotateMode { Shortest, Beyond360 };
enum class LoopMode { Restart, Yoyo };

/// Refers to a running animation. It plays from the next update on, with or without this handle, and dies with its
/// target. Every operation on an empty or finished tween does nothing.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set; Linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(KeyCurve curve) const;
    Tween SetDelay(float seconds) const;
    /// Yoyo is for single tweens; a sequence restarts.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Each replaces the callback set before.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // For sequences. A step belongs to the sequence from then on; set its delay and loops before adding it.
    Tween Append(const Tween& step) const;
    /// Plays together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Stops in place; no callback runs.
    void Kill() const;
    /// Jumps to the end and runs the callbacks before returning. An endless tween is only killed.
    void Complete() const;

private:
    std::shared_ptr<TweenState> state;
};

/// A tween starts from the value that its target has when it begins. With a duration of 0 it applies at once
/// (so use AppendCallback for that inside a sequence) and completes at the next update.
namespace Tweens {

Tween Sequence(QObject* target);
Tween Delay(QObject* target, float seconds, Callback then);
Tween Value(QObject* target, float from, float to, float seconds, std::function<void(float)> set);
Tween Color(QObject* target, QColor from, QColor to, float seconds, std::function<void(QColor)> set);

Tween Move(QQuickItem* item, QVector2D position, float seconds);
Tween MoveX(QQuickItem* item, float x, float seconds);
Tween MoveY(QQuickItem* item, float y, float seconds);
/// To a point of the canvas, whatever the item's parent.
Tween MoveOnCanvas(QQuickItem* item, QVector2D canvasPoint, float seconds);
/// Along a spline from where the item is through `positions`.
Tween MoveAlong(QQuickItem* item, QList<QVector2D> positions, float seconds);
Tween Resize(QQuickItem* item, QVector2D size, float seconds);
Tween Scale(QQuickItem* item, QVector2D scale, float seconds);
Tween Scale(QQuickItem* item, float scale, float seconds);
/// To world angles.
Tween Rotate(QQuickItem* item, QVector3D angles, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Fade(QQuickItem* item, float alpha, float seconds);

/// A tween whose targets are all out of sight may keep its progress from them for a while; whatever reads where a
/// target is asks for it first. The scene's readers of places, sizes and turns do.
void ShowHeld(const QObject* target);

void KillAll(const QObject* target);
void CompleteAll(const QObject* target);
bool IsTweening(const QObject* target);

// Called by the frame loop and the stage.
void Advance(double seconds);
void KillEverything();

}  // namespace Tweens
}  // namespace tessel
