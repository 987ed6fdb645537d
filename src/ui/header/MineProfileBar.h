#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/pictures/Photo.h"

namespace tessel {

/// The signed-in player's name, level and photo, kept current while it shows.
class MineProfileBar : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, userNameText);
    SCENE_REF(Photo, photo);
    SCENE_REF(Label, level);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void ShowLevel();
    void ShowName();

    Subscriptions listening;
};

}  // namespace tessel
