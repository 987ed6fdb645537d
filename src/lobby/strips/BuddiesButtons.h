#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::lobby {

/// An icon whose tint tells whether any buddy is online.
class BuddiesIconSetter : public Picture {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, onlineExistsColor);
    SCENE_VALUE(QColor, onlineDoesntExistColor);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    static bool OnlineBuddyExists();
    void SetIconColor();

    Subscriptions listening;
};

/// Makes a button open the player's invite code.
class BuddiesShareBtn : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, btn);

public:
    static void OnShareClicked();

protected:
    void OnCreated() override;
};

}  // namespace tessel::lobby
