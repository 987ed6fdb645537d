#include "social/invitations/FBInvitationItem.h"

namespace tessel::social {

void FBInvitationItem::OnCreated() {
    toggle->OnValueChanged.AddListener(this, &FBInvitationItem::OnToggle);
    SetIsSelected(toggle->IsOn());
}

void FBInvitationItem::OnDestroyed() {
    toggle->OnValueChanged.RemoveAllListeners();
}

void FBInvitationItem::SetFriend(const Friend& value) {
    friendData = value;
    // A name from Facebook is shown as it stands, and its picture only from an address.
    nameText->SetText(friendData.firstName.simplified());
    photo->SetArgs(friendData.picture);
    SetIsSelected(toggle->IsOn());
}

void FBInvitationItem::SetBgEffect(bool isActive, float width) {
    Scene::SetActive(bgEffect, isActive);
    if (isActive) bgEffect->setWidth(width);
}

}  // namespace tessel::social
