/*
 * Interpolates position, scale, alpha and z angle from the game clock, each with its own start
 * time and duration. The Target methods store a run and OnFrame applies it, so nothing progresses
 * on screen while the component is disabled. Finished runs stay stored: a later TargetPoint
 * applies their end values again until they are replaced.
 */
#include "ui/animation/LerpAnimation.h"

#include "platform/system/Clock.h"

namespace tessel {

template <class Value>
Value LerpAnimation::Properties<Value>::Now() const {
    // From 10 to 30 in 2 s, 0.5 s after the start: the share is 0.25 and the value 15. A duration
    // of zero gives the end value at once and avoids the division.
    const float share = duration > 0 ? float(Clock::GameSeconds() - startTime) / duration : 1;
    return start + (end - start) * std::clamp(share, 0.f, 1.f);
}

void LerpAnimation::TargetPoint(QVector2D end, float duration, bool setStart, Callback onArrival) {
    TargetPoint(Scene::WorldPosition(this), end, duration, setStart, std::move(onArrival));
}

void LerpAnimation::TargetPoint(QVector2D start, QVector2D end, float duration, bool setStart, Callback onArrival) {
    if (setStart) Scene::SetWorldPosition(this, start);
    // The start is read back from the item, so without `setStart` the move begins where the item
    // stands and `start` is ignored.
    positionParams = {Scene::WorldPosition(this), end, duration, Clock::GameSeconds()};
    onTargetPosition = std::move(onArrival);
    SetComponentEnabled(true);
}

void LerpAnimation::TargetScale(QVector2D start, QVector2D end, float duration, bool setStart) {
    if (setStart) SetScale(start);
    scaleParams = {start, end, duration, Clock::GameSeconds()};
}

void LerpAnimation::TargetAlfa(float start, float end, float duration, bool setStart) {
    if (setStart) SetAlpha(start);
    alfaParams = {start, end, duration, Clock::GameSeconds()};
}

void LerpAnimation::TargetZAngle(float start, float end, float duration) {
    zEulerAngleParams = {start, end, duration, Clock::GameSeconds()};
}

void LerpAnimation::OnFrame() {
    if (scaleParams) SetScale(scaleParams->Now());
    if (alfaParams) SetAlpha(alfaParams->Now());
    if (zEulerAngleParams && isUsingZAngle) SetRotation({Rotation().x(), Rotation().y(), zEulerAngleParams->Now()});
    if (!positionParams) return;

    constexpr float arrivalDistance = 0.1f;
    Scene::SetWorldPosition(this, positionParams->Now());
    // Arrival counts from just short of the end: a move of 10 units in 1 s arrives after about
    // 0.99 s.
    if (positionParams->Now().distanceToPoint(positionParams->end) >= arrivalDistance) return;
    // Disabled first, so that the action may send it on to another point.
    SetComponentEnabled(false);
    RunOnce(onTargetPosition);
}

}  // namespace tessel
