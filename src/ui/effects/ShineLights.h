#pragma once

#include "platform/scene/animation/ClipAnimator.h"

namespace tessel {

/// Lets one star after another twinkle, never the same one twice in a row.
class ShineLights : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Each holds an animator with a "Shine" trigger, as ShineStar does.
    SCENE_LIST(QQuickItem, stars);
    /// Whole seconds, from the first up to but not including the second.
    SCENE_VALUE(QList<int>, starShowInterval, 1, 3);

protected:
    void OnActivated() override { StartCoroutine(Shine()); }

private:
    Routine Shine();
};

}  // namespace tessel
