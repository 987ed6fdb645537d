#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

/// The buttons and panels that lie over a table. GameHUD makes them when the first table opens.
class TablePanels : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The round's banner.
    SCENE_REF(Label, roundText);
    SCENE_REF(SceneNode, topPanelCanvasGroup);
    SCENE_REF(QQuickItem, tableRewardsParent);

    SCENE_REF(Button, sideMenuBtn);
    SCENE_REF(Button, leaveBtn);
    SCENE_REF(Button, missionsBtn);
    SCENE_REF(Button, scoreBtn);
    SCENE_REF(Button, chatBtn);
    SCENE_REF(Button, storeBtn);
    SCENE_REF(Button, newGameBtn);
    SCENE_REF(Button, playOnlineBtn);

    /// The table's chat, a social::PublicChatController.
    SCENE_OPTIONAL(SceneNode, publicChatController);
    /// A social::ChallengeSendController.
    SCENE_OPTIONAL(SceneNode, challengeSendController);
};

}  // namespace tessel
