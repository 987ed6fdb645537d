#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

/// A label of chips that are at stake or were won.
class RewardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, shortToString, false);

public:
    SCENE_REF(Label, rewardText);

    qint64 RewardAmount() const { return rewardAmount; }
    void SetRewardAmount(qint64 amount);

private:
    qint64 rewardAmount = 0;
};

/// The pot's picture, which stands whole until it is broken.
class PotRewardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ClipAnimator, animator);

public:
    /// Breaks it after two seconds.
    void PlayBreakPotAnim();

protected:
    void OnActivated() override { Play(-1); }

private:
    void Play(float speed);
    Routine BreakSoon();
};

}  // namespace tessel
