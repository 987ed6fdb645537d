/*
 * Declares a list row that stands for a buddy or a friend request and is bound again each time the
 * list reuses it. The owner sets tooltipParent first, then calls one of the two binding setters,
 * then SetIsToggleSeen, which depends on the buddy source they leave behind.
 */
#pragma once

#include "protocol/buddies/BuddyRequestViewModel.h"
#include "social/send_chip/SendChipComponent.h"
#include "social/socializing/BaseOfSocializingItem.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::social {

/// A buddy, or a friend request, on the buddy list.
class BuddyListItem : public BaseOfSocializingItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, chipText);
    SCENE_REF(tessel::social::SendChipComponent, sendChipComp);
    SCENE_REF(Button, sendChipButton);
    SCENE_REF(Button, collectChipButton);
    SCENE_REF(Button, sendChipDisableButton);
    SCENE_REF(Button, acceptButton);
    SCENE_REF(Button, rejectButton);

public:
    void SetIsToggleSeen(bool isSeen) override;
    void SetTesselBuddyArg(const std::shared_ptr<TesselBuddy>& buddy) override;
    void SetFriendNotification(const std::shared_ptr<BuddyRequestViewModel>& request);
    const std::shared_ptr<BuddyRequestViewModel>& FriendNotification() const { return friendNotification; }
    void UpdateBuddyActions() override;
    void UpdateHasMessage() override;
    // Called for a row whose request was accepted, until the list is rebuilt with the new buddy.
    void InProgressItem() { actionStates->SetState(2); }

    bool IsNew() const { return isNew; }
    Button* SendChipButton() const { return sendChipButton; }
    // Handed on to the gift component during binding, so a later change takes effect only at the
    // next gift update.
    QQuickItem* tooltipParent = nullptr;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateBadgeCount();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnAcceptClicked();
    void OnRejectClicked();

    // Null while the row shows a buddy.
    std::shared_ptr<BuddyRequestViewModel> friendNotification;
    bool isNew = false;
};

}  // namespace tessel::social
