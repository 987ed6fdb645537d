#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::rewards {

/// Turns a wheel's disc onto the slice that the server chose, slowing as it nears it, and runs the lamps around it.
class FortuneWheelMoveControl : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// The disc that turns.
    SCENE_REF(QQuickItem, disc);
    /// Its children are the lamps: those named "GroupedLight", and the others.
    SCENE_REF(QQuickItem, lightsParent);
    SCENE_VALUE(float, speed, 1);
    SCENE_VALUE(int, tourCount, 4);

public:
    NESTED_ENUM(SHINE_LIGHT_TYPES, ONE_BY_ONE = 0, CLOCK_WISE = 1, ODD_AND_EVEN = 2);

    /// Adds the full turns to `target`, in degrees counter-clockwise, and spins there.
    void Run(float target, Callback onComplete);
    void ShineLights(SHINE_LIGHT_TYPES type);
    /// Stands the disc at 0 again, with the idle blinking.
    void ResetDisc();

    bool IsRunning() const { return isRunnning; }
    float Angle() const { return angle; }
    float TargetAngle() const { return targetAngle; }
    int GetNextIndex(int index) const;
    int GetPreviousIndex(int index, int jump) const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void CollectLights();
    void SetLightActive(Picture* light, bool on, bool immediately = false);
    void SetLightActive(int index, bool on) { SetLightActive(groupedLights.value(index), on); }
    void StopLights();
    Routine Blink(QList<Picture*> lights, float wait);
    Routine OneByOne();
    Routine ClockWise();
    Routine OddAndEven();

    QList<Picture*> groupedLights;
    QList<Picture*> singleLights;
    RoutineSet lightRoutines;
    Callback onComplete;
    float targetAngle = 0;
    float angle = 0;
    bool isRunnning = false;
};

}  // namespace tessel::rewards
