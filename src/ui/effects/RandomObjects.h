#pragma once

#include "platform/scene/SceneNode.h"
#include "ui/popovers/BaseOfDestroyable.h"

namespace tessel {

// A range is written `[least, most]`. Places and speeds are in world units.

/// Wanders from one random point to the next.
class RandomMove : public BaseOfDestroyable {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QList<qreal>, moveableXPos);
    SCENE_VALUE(QList<qreal>, moveableYPos);
    SCENE_VALUE(float, targetDistanceOffset, 0.1f);

public:
    SCENE_VALUE(float, speed, 10);

protected:
    void OnStarted() override { SetTargetPos(); }
    void OnFrame() override;

private:
    void SetTargetPos();

    QVector2D targetPosition;
};

/// Fills an area with wanderers of random sizes: some at once, and more one by one.
class CreateRandomObject : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// A RandomMove.
    SCENE_TEMPLATE(randomObjectTemplate);
    SCENE_REF(QQuickItem, createPositionTransform);
    SCENE_VALUE(int, firstObjectCreateCount, 5);
    SCENE_VALUE(int, afterObjectCreateCount, 8);
    SCENE_VALUE(QList<qreal>, firstRandomCreateXPos);
    SCENE_VALUE(QList<qreal>, firstRandomCreateYPos);
    SCENE_VALUE(QList<qreal>, maxMinScales, 1, 1);
    SCENE_VALUE(QList<qreal>, maxMinSpeeds);
    SCENE_VALUE(QList<qreal>, randomCreateIntervals);

protected:
    void OnActivated() override { StartCoroutine(Spawn()); }

private:
    Routine Spawn();
    RandomMove* CreateObjectAndSetProps();
};

}  // namespace tessel
