#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"

namespace tessel {

/// The root of what stays for the whole run; a second copy of the scene removes itself.
class DontDestroyComponent : public SceneNode, public SingletonComponent<DontDestroyComponent> {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tessel
