#pragma once

#include "platform/scene/widgets/Button.h"

namespace tessel::store {

/// What the local ad network shows in place of an ad. A rewarded one has to run to its end to be earned.
class SandboxAd : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::Button, closeButton);
    /// Long enough that the requests for two rewards in a row are not throttled.
    SCENE_VALUE(float, videoSeconds, 7.5f);
    SCENE_STATE(bool, isRewarded, SetIsRewarded, false);
    SCENE_STATE(float, watchedShare, SetWatchedShare, 0);

public:
    void Play(bool rewarded, std::function<void(bool isEarned)> onClosed);
};

}  // namespace tessel::store
