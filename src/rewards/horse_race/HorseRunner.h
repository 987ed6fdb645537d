#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel::rewards {

/// One horse on the track. Its gallop is the template's; the race view picks its colour and freezes it.
class HorseRunner : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_STATE(QString, artFolder, SetArtFolder, "horses/1");
    SCENE_STATE(bool, galloping, SetGalloping, true);
};

}  // namespace tessel::rewards
