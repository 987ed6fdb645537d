#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// A node that destroys itself when it is deactivated.
class BaseOfDestroyable : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnDeactivated() override { Destroy(); }
};

}  // namespace tessel
