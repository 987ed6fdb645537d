#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "ui/pictures/Photo.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::lobby {

/// One buddy in the lobby, with the one action that suits what they are doing.
class MainLobbyBuddiesItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, profileImg);
    SCENE_REF(Label, nameText);
    SCENE_REF(Picture, onlineOfflineImg);
    SCENE_VALUE(QColor, onlineColor);
    SCENE_VALUE(QColor, offlineColor);
    /// Holds the buttons of `actionBtnStates`.
    SCENE_REF(QQuickItem, actionImg);
    /// Over BTN_STATES.
    SCENE_REF(UIUpdaterByState, actionBtnStates);
    SCENE_REF(ClipAnimator, messageBtnAnimator);
    SCENE_REF(Button, profileBtn);
    SCENE_REF(Button, joinBtn);
    SCENE_REF(Button, messageBtn);
    /// A social::SendChipComponent, on the last two states.
    SCENE_REF(SceneNode, sendChipComp);
    SCENE_REF(Button, collectBtn);
    SCENE_REF(Button, sendBtn);

public:
    enum class BTN_STATES { JOIN, MESSAGE, COLLECT_CHIP, SEND_CHIP };

    /// An entry without a player behind it becomes an invitation to bring one.
    void SetBuddyData(const std::shared_ptr<TesselBuddy>& buddy);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void SetActionBtnState();
    void CheckIfBlinkable();
    void OnProfilePictureClicked();
    void OnJoinBtnClicked();
    void OnMessageBtnClicked();
    void OnCollectBtnClicked();
    void OnSendBtnClicked();

    std::shared_ptr<TesselBuddy> tesselBuddy;
    Subscriptions listening;
};

}  // namespace tessel::lobby
