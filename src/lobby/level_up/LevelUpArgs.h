#pragma once

#include <QPointer>
#include <QQuickItem>

#include "protocol/rewards/RewardClaims.h"

namespace tessel::lobby {

/// What the level-up screen is opened with. Also known as `LevelUp::Args`.
struct LevelUpArgs {
    LevelUpArgs(RewardPtr reward, QQuickItem* movingRect) : Reward(std::move(reward)), MovingRect(movingRect) {}

    RewardPtr Reward;
    /// Where the star flies to.
    QPointer<QQuickItem> MovingRect;
};

}  // namespace tessel::lobby
