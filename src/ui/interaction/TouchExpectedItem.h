#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Notices a press that misses all of its objects, usually to close something.
class TouchExpectedItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Each must be `touchable` itself; its children do not count.
    SCENE_LIST(SceneNode, touchExpectedObjects);

public:
    void DetectTouch();

    Event<> unexpectedTouchEvent;

protected:
    void OnFrame() override;
};

}  // namespace tessel
