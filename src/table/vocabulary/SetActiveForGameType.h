#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Shows its contents only at the tables of some drivers: the server, the offline engine or a tutorial.
class SetActiveForGameType : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, onlineStatus, true);
    SCENE_VALUE(bool, offlineStatus, true);
    SCENE_VALUE(bool, tutorialStatus, true);

public:
    void UpdateStatus();

protected:
    void OnActivated() override { UpdateStatus(); }
};

}  // namespace tessel
