/*
 * Spawns objects that drift between random points. A coroutine places the first batch at random
 * spots in one go, then adds the rest at the parent's origin with a random wait after each. Every
 * object then moves itself frame by frame.
 */
#include "ui/effects/RandomObjects.h"

#include "app/components/MaxMinValue.h"
#include "platform/scene/Templates.h"
#include "platform/system/Clock.h"

namespace tessel {
namespace {

float RandomIn(const QList<qreal>& range) {
    // A bound missing from the list counts as 0.
    return MaxMinValue{.Max = float(range.value(1)), .Min = float(range.value(0))}.GetRandomValue();
}

}  // namespace

void RandomMove::SetTargetPos() {
    targetPosition.setX(RandomIn(moveableXPos));
    targetPosition.setY(RandomIn(moveableYPos));
}

void RandomMove::OnFrame() {
    const QVector2D way = targetPosition - Scene::WorldPosition(this);
    // Capped at the way that is left, so a long frame cannot overshoot: at speed 10 a frame of 0.1
    // s moves 1 unit, but only 0.4 if the target is that near.
    const float step = std::min(speed * Clock::DeltaSeconds(), way.length());
    Scene::SetWorldPosition(this, Scene::WorldPosition(this) + way.normalized() * step);
    if (way.length() - step <= targetDistanceOffset) SetTargetPos();
}

Routine CreateRandomObject::Spawn() {
    for (int made = 0; made < firstObjectCreateCount; ++made) {
        const float x = RandomIn(firstRandomCreateXPos);
        const float y = RandomIn(firstRandomCreateYPos);
        // Replaces the origin that the helper has just set.
        Scene::SetWorldPosition(CreateObjectAndSetProps(), {x, y});
    }
    for (int made = 0; made < afterObjectCreateCount; ++made) {
        CreateObjectAndSetProps();
        co_await WaitSeconds(RandomIn(randomCreateIntervals));
    }
}

RandomMove* CreateRandomObject::CreateObjectAndSetProps() {
    auto* copy = Instantiate<RandomMove>(randomObjectTemplate, createPositionTransform);
    copy->SetPosition({0, 0});
    copy->SetScale(RandomIn(maxMinScales));
    copy->speed = RandomIn(maxMinSpeeds);
    return copy;
}

}  // namespace tessel
