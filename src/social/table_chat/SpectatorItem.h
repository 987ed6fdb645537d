/*
 * A list cell with a name and a photo; it keeps no user, so SetUserProp sets both again whenever
 * the cell is given another spectator.
 */
#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/sfs/Entities.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// One spectator of the strip.
class SpectatorItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_REF(tessel::Photo, photo);

public:
    void SetUserProp(const sfs::UserPtr& user);
};

}  // namespace tessel::social
