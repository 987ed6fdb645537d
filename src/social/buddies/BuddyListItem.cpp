/*
 * Binds a reusable list row to either a buddy or a friend request. SetTesselBuddyArg drops the
 * request and SetFriendNotification drops the buddy, and the later updates and clicks look at
 * which of the two is set. Gift buttons go straight to sendChipComp, while the accept and reject
 * buttons send the answer from here. The badge is worked out anew from the notifications whenever
 * the entry or its messages change.
 */
#include "social/buddies/BuddyListItem.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/FriendRequestNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"

namespace tessel::social {

void BuddyListItem::OnCreated() {
    BaseOfSocializingItem::OnCreated();
    sendChipComp->SetComponent(buddyActionStates, int(ACTIONS::SEND_CHIP_DISABLE), int(ACTIONS::COLLECT_CHIP),
                               int(ACTIONS::SEND_CHIP));
    sendChipButton->OnClick.AddListener(sendChipComp, &SendChipComponent::OnSendGiftBtnClicked);
    collectChipButton->OnClick.AddListener(sendChipComp, &SendChipComponent::OnCollectGiftBtnClicked);
    sendChipDisableButton->OnClick.AddListener(sendChipComp, &SendChipComponent::ShowInfoTooltip);
    acceptButton->OnClick.AddListener(this, &BuddyListItem::OnAcceptClicked);
    rejectButton->OnClick.AddListener(this, &BuddyListItem::OnRejectClicked);
    // The request's buttons come back, so that the player may answer again.
    actionStates->OnUnanswered.AddListener(this,
                                           [] { InGameNotification::AddWithLocalizationUnique("WIDGETS.NO_ANSWER"); });
}

void BuddyListItem::OnActivated() {
    BaseOfSocializingItem::OnActivated();
    rowListening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &BuddyListItem::OnUserVariablesUpdate);
}

void BuddyListItem::SetIsToggleSeen(bool isSeen) {
    // Facebook friends stay: only those met in the game can be removed here.
    BaseOfSocializingItem::SetIsToggleSeen(isSeen && BuddySource() == BUDDY_SOURCES::GAME);
}

void BuddyListItem::SetTesselBuddyArg(const std::shared_ptr<TesselBuddy>& buddy) {
    BaseOfSocializingItem::SetTesselBuddyArg(buddy);
    // Cleared before the calls below, since UpdateBuddyActions and UpdateBadgeCount both treat a
    // row with a request differently.
    friendNotification.reset();
    // Comes before UpdateBuddyActions, which reads the gift state from sendChipComp.
    sendChipComp->UpdateGift(DbId(), buddy->Name(), tooltipParent);
    UpdateBuddyActions();
    chipText->SetText(StringUtils::ToDotNumber(buddy->Chip()));
    UpdateBadgeCount();
}

void BuddyListItem::SetFriendNotification(const std::shared_ptr<BuddyRequestViewModel>& request) {
    // Without a buddy, OnUserVariablesUpdate leaves this row alone, so no gift buttons replace the
    // request's own.
    tesselBuddy.reset();
    friendNotification = request;
    nameText->SetText(request->senderName);
    photo->SetArgs(request->senderImage, request->senderDbId, request->senderBadge, "Badge");
    SetLastSeen(request->sentDate.toUTC());
    SetDbId(request->senderDbId);
    chipText->SetText({});
    if (levelText) levelText->SetText({});
    // No online state is known for a request. UpdateBuddyActions takes that as offline and returns
    // early, which keeps the answer buttons.
    SetIsOnline(std::nullopt);
    SetBuddySource(BUDDY_SOURCES::GAME);
    actionStates->SetState(1);
    UpdateBadgeCount();
}

// A request always counts 1. For a buddy, being new and having unread messages count 1 each: a new
// buddy with unread messages gets 2 and the text NEW, while one with unread messages only gets 1
// and the text for reading. At 0 the old text stays, as no new one is set.
void BuddyListItem::UpdateBadgeCount() {
    if (friendNotification) {
        SetBadgeCount(1);
        SetBadgeText("SOCIALIZING.ANSWER");
        return;
    }
    const auto notifications = GameManager::Notifications();
    const bool isUnread = notifications && notifications->BuddyMessage().HasUnreadMessage(DbId());
    isNew = notifications && notifications->FriendRequest().IsNewBuddy(DbId());
    if (isNew) {
        SetBadgeCount(isUnread ? 2 : 1);
        SetBadgeText("NEW");
    } else {
        SetBadgeCount(isUnread ? 1 : 0);
        if (isUnread) SetBadgeText("SOCIALIZING.READ");
    }
}

void BuddyListItem::UpdateBuddyActions() {
    const bool isOffline = !IsOnline().value_or(false);
    if (isOffline && friendNotification) return;
    // An offline buddy with a gift state shows the gift actions. One that is online, or has no
    // gift state, gets the actions of the base class.
    if (isOffline && sendChipComp->SendChipStates() != SEND_CHIP_STATES::NONE) return sendChipComp->SetBuddyActions();
    BaseOfSocializingItem::UpdateBuddyActions();
}

void BuddyListItem::UpdateHasMessage() {
    BaseOfSocializingItem::UpdateHasMessage();
    UpdateBadgeCount();
}

// Reacts only to the player's own variable. The gift is updated first because UpdateBuddyActions
// depends on its state.
void BuddyListItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!tesselBuddy || !update.IsMyChangeOf("scu")) return;
    sendChipComp->UpdateGift(DbId(), nameText->Text(), tooltipParent);
    UpdateBuddyActions();
}

// Sends the answer and leaves the row as it is. BuddyListMenu::OnFriendRequestAnswer changes the
// row once the hub reports the result.
void BuddyListItem::OnAcceptClicked() {
    if (friendNotification) {
        SetBuddyRequestResultRequest(SetBuddyRequestResultRequest::RESULTS::ACCEPT, friendNotification->Id()).Send();
    }
}

void BuddyListItem::OnRejectClicked() {
    if (friendNotification) {
        SetBuddyRequestResultRequest(SetBuddyRequestResultRequest::RESULTS::REJECT, friendNotification->Id()).Send();
    }
}

}  // namespace tessel::social
