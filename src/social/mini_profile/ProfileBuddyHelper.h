/*
 * Declares the scene node behind the buddy button, with one state per situation and one status per
 * obstacle to a friend request. OnActivate starts it and may be called again for another player;
 * OnDeactivated stops the listening. The other public methods are mainly click handlers that work
 * on the profile bound last, so they need OnActivate first.
 */
#pragma once

#include "app/vocabulary/Products.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "store/exchange/ExchangePopover.h"
#include "ui/badges/UIBadge.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class BlockUnblockUserRequest;
class BuddyAddRemoveViewModel;
class BuddyMessageViewModel;
class BuddyRequestViewModel;
class InfoNotificationViewModel;
class SetUserProfileViewModel;
}  // namespace tessel

namespace tessel::social {

/// The buddy button of a profile: it adds, answers a request, opens the messages or unblocks.
class ProfileBuddyHelper : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// By BTN_STATES.
    SCENE_REF(UIUpdaterByState, buddyAddBuddyBtnUpdater);
    // Needed together with messageBadge; without both, unread messages are not marked.
    SCENE_OPTIONAL(ClipAnimator, messageBtnAnimator);
    SCENE_OPTIONAL(UIBadge, messageBadge);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    SCENE_REF(QQuickItem, popoverPosition);
    SCENE_REF(Button, addButton);
    SCENE_REF(Button, messageButton);
    SCENE_REF(Button, removeButton);
    SCENE_REF(Button, sentBeforeButton);
    SCENE_OPTIONAL(Button, alreadySentButton);
    SCENE_REF(Button, acceptButton);
    SCENE_REF(Button, declineButton);
    SCENE_REF(Button, unblockButton);

public:
    // These values go to buddyAddBuddyBtnUpdater as its state, so renumbering them means changing
    // the scene too. ButtonState does not return NONE.
    NESTED_ENUM(BTN_STATES, ADD_BUDDY = 0, MESSAGE = 1, BUDDY_REQUEST_SEND_BEFORE = 2, BUDDY_REQUEST_RECEIVED = 3,
                UNBLOCK_USER = 4, MY_GUEST = 5, OTHER_GUEST = 6, MY_FB = 7, NONE = 8);
    NESTED_ENUM(ADD_BUDDY_STATUS, NEED_SETTING = 0, NOT_ALLOWED_LOGIN_TYPE = 1, NEED_EXCHANGE = 2, BUDDY_FULL = 3,
                READY = 4, ALREADY_SENT = 5, ALREADY_BUDDY = 6, NOT_ALLOWED_PROFILE = 7);

    /// Asks before a buddy is removed.
    static void RemoveBuddyInfo(Callback onOk);

    /// Binds it to a profile, which it keeps current until it is deactivated. `path` is reported with a purchase.
    void OnActivate(const std::shared_ptr<SetUserProfileViewModel>& profile, STORE_PATHS path);
    /// What stands in the way of a friend request, if anything.
    ADD_BUDDY_STATUS AddBuddyStatus() const;

    void OnAddBuddyBtnClicked();
    void OnMessageBtnClicked();
    void OnAcceptBuddyBtnClicked();
    void OnDeclineBtnClicked();
    void OnBuddyRequestSendBeforeBtnClicked();
    void OnAlreadyBuddyRequestSendBtnClicked();
    void OnUnblockBtnClicked();
    void OnRemoveBuddyBtnClicked();

    // Lets other objects follow the button's state without repeating the rules of ButtonState.
    Event<BTN_STATES> onBuddyBtnStateUpdated;

protected:
    void OnCreated() override;
    void OnDeactivated() override {
        // Reset together with the subscriptions: if it stayed true, the next OnActivate would skip
        // Listen and the button would miss every event.
        isListenersActive = false;
        listening.Clear();
    }

private:
    void Listen();
    BTN_STATES ButtonState() const;
    void UpdateBuddyBtn();
    void UpdateMessageCount();
    void AskToAllowRequests();
    void OfferFeature();
    void SendRequest();
    void OnAddInfoNotification(const InfoNotificationViewModel& info);
    void OnAddFriendNotification(const BuddyRequestViewModel& request);
    void OnBuddyAddRemove(const BuddyAddRemoveViewModel& change);
    void OnBlockUnblockUser(const BlockUnblockUserRequest& request);
    void OnBuddyMessage(const BuddyMessageViewModel& message);

    // Shared with whoever passed it to OnActivate, so changes to the request flags here are
    // visible to the other holders too.
    std::shared_ptr<SetUserProfileViewModel> userProfile;
    STORE_PATHS storePath = STORE_PATHS::ADD_BUDDY_IN_PROFILE;
    Subscriptions listening;
    // Keeps a second OnActivate from subscribing the same handlers again.
    bool isListenersActive = false;
};

}  // namespace tessel::social
