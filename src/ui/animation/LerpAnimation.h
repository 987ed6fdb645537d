#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Moves, scales, fades and turns itself at an even pace. Arriving disables it, which also stops the other three.
class LerpAnimation : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Whether TargetZAngle has any effect.
    SCENE_VALUE(bool, isUsingZAngle, false);

public:
    /// Points are in world units.
    void TargetPoint(QVector2D end, float duration, bool setStart = true, Callback onArrival = {});
    void TargetPoint(QVector2D start, QVector2D end, float duration, bool setStart = true, Callback onArrival = {});
    // These do not enable the component.
    void TargetScale(QVector2D start, QVector2D end, float duration, bool setStart = true);
    void TargetAlfa(float start, float end, float duration, bool setStart = true);
    void TargetZAngle(float start, float end, float duration);

protected:
    void OnFrame() override;

private:
    template <class Value>
    struct Properties {
        Value start;
        Value end;
        float duration;
        double startTime;

        Value Now() const;
    };

    std::optional<Properties<QVector2D>> positionParams;
    std::optional<Properties<QVector2D>> scaleParams;
    std::optional<Properties<float>> alfaParams;
    std::optional<Properties<float>> zEulerAngleParams;
    Callback onTargetPosition;
};

}  // namespace tessel
