#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/pictures/Photo.h"

namespace tessel {
class LinkProfile;
}

namespace tessel::social {

/// One of the two accounts between which the player chooses.
class AccountInfoModel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, profileImg);
    SCENE_REF(Label, profileNameText);
    SCENE_REF(Label, profileTesselIDText);
    SCENE_REF(Label, profileChipsText);
    SCENE_REF(Label, profileTesselMoneyText);

public:
    void SetModel(const LinkProfile& profile);
};

}  // namespace tessel::social
