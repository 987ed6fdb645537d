/*
 * Declares a list cell whose toggle holds the selection, while isSelected mirrors it for the scene
 * through OnToggle and SetFriend.
 */
#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/invitations/FacebookFriendsViewModel.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// A Facebook friend who may be invited, chosen by its toggle.
class FBInvitationItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::Photo, photo);
    SCENE_REF(Label, nameText);
    SCENE_REF(QQuickItem, bgEffect);
    SCENE_REF(Toggle, toggle);
    SCENE_STATE(bool, isSelected, SetIsSelected, false);

public:
    using Friend = FacebookFriendsViewModel::Friend;

    const Friend& GetFriend() const { return friendData; }
    void SetFriend(const Friend& value);
    // Reads the toggle rather than isSelected, so the answer is also right just after
    // SetIsOnWithoutNotify, which does not go through OnToggle.
    bool IsSelected() const { return toggle->IsOn(); }
    Toggle& ToggleComp() { return *toggle; }
    void SetBgEffect(bool isActive, float width);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnToggle(bool isOn) { SetIsSelected(isOn); }

    Friend friendData;
};

}  // namespace tessel::social
