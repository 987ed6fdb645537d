/*
 * Decides what the buddy button shows and what a click on it does. OnActivate binds a profile;
 * ButtonState derives the button's state from it, and UpdateBuddyBtn applies that state and
 * announces it. Clicks send requests or open dialogs, while hub events about the same player
 * correct the shared profile's flags and refresh the button. Before a friend request goes out,
 * AddBuddyStatus looks for the first obstacle, and OnAddBuddyBtnClicked answers each kind in its
 * own way.
 */
#include "social/mini_profile/ProfileBuddyHelper.h"

#include <utility>

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequestViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/profiles/ProfileMessages.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "social/mini_profile/MiniProfile.h"
#include "social/socializing/SocilazingArgs.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

// Common base of the dialogs here: a small box with a cancel button. Callers adjust the returned
// copy, such as its colours or button text, before showing it.
InfoBoxArgs Question(const QString& titleKey, const QString& messageKey, Callback onOk) {
    InfoBoxArgs question = InfoBoxArgs::FromKeys(titleKey, messageKey);
    question.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    question.IsCancelBtnEnable = true;
    question.OkBtnClickAction = std::move(onOk);
    return question;
}

void TellListIsFull() {
    const auto openList = [] {
        MenuManager::NavigateTo(Menus::Socilazing, SocilazingArgs(SocilazingArgs::TABS::BUDDIES));
    };
    MenuManager::ShowInfoBox(Question("BUDDY_LIST_FULL_TITLE", "BUDDY_LIST_FULL_MESSAGE", openList));
}

}  // namespace

void ProfileBuddyHelper::RemoveBuddyInfo(Callback onOk) {
    InfoBoxArgs question = Question("OFFLINE_GAME_EXIT_TITLE", "BUDDY_LIST_REMOVE_INFO_MESSAGE", std::move(onOk));
    question.okBtnColor = InfoBoxArgs::BTN_COLORS::BLUE;
    question.cancelBtnColor = InfoBoxArgs::BTN_COLORS::GREEN;
    MenuManager::ShowInfoBox(question);
}

void ProfileBuddyHelper::OnCreated() {
    addButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnAddBuddyBtnClicked);
    messageButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnMessageBtnClicked);
    removeButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnRemoveBuddyBtnClicked);
    sentBeforeButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnBuddyRequestSendBeforeBtnClicked);
    // This button is optional in the scene, unlike the others wired here.
    if (alreadySentButton)
        alreadySentButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnAlreadyBuddyRequestSendBtnClicked);
    acceptButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnAcceptBuddyBtnClicked);
    declineButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnDeclineBtnClicked);
    unblockButton->OnClick.AddListener(this, &ProfileBuddyHelper::OnUnblockBtnClicked);
}

// The profile is stored first because UpdateBuddyBtn and the event handlers dereference it without
// a check. One's own profile starts no listening.
void ProfileBuddyHelper::OnActivate(const std::shared_ptr<SetUserProfileViewModel>& profile, STORE_PATHS path) {
    userProfile = Require(profile, "The profile");
    storePath = path;
    // Re-binding to another player keeps the listeners.
    if (!profile->isItMe && !std::exchange(isListenersActive, true)) Listen();
    UpdateBuddyBtn();
}

// These events can concern any player, so each handler compares an id with the bound profile
// before it acts.
void ProfileBuddyHelper::Listen() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnAddInfoNotification, this, &ProfileBuddyHelper::OnAddInfoNotification);
    listening.Add(hub.OnAddFriendNotification, this, &ProfileBuddyHelper::OnAddFriendNotification);
    listening.Add(hub.OnBuddyAdd, this, &ProfileBuddyHelper::OnBuddyAddRemove);
    listening.Add(hub.OnBuddyRemove, this, &ProfileBuddyHelper::OnBuddyAddRemove);
    listening.Add(hub.OnBlockUnblockUser, this, &ProfileBuddyHelper::OnBlockUnblockUser);
    listening.Add(hub.OnBuddyMessage, this, &ProfileBuddyHelper::OnBuddyMessage);
}

// The first match wins, so the order is the priority. A blocked guest gives UNBLOCK_USER, not
// OTHER_GUEST, and a buddy gives MESSAGE even if a request flag is still set. If both sides have
// sent a request, the received one wins, so it can be answered.
ProfileBuddyHelper::BTN_STATES ProfileBuddyHelper::ButtonState() const {
    using enum BTN_STATES;
    if (userProfile->isItMe) return userProfile->isGuest ? MY_GUEST : MY_FB;
    if (userProfile->IsBlocked()) return UNBLOCK_USER;
    if (userProfile->isGuest) return OTHER_GUEST;
    if (userProfile->IsBuddy()) return MESSAGE;
    if (userProfile->IsFriendRequestReceived()) return BUDDY_REQUEST_RECEIVED;
    return userProfile->isFriendRequestSent ? BUDDY_REQUEST_SEND_BEFORE : ADD_BUDDY;
}

void ProfileBuddyHelper::UpdateBuddyBtn() {
    const BTN_STATES face = ButtonState();
    buddyAddBuddyBtnUpdater->SetState(face);
    if (face == BTN_STATES::MESSAGE) UpdateMessageCount();
    // Raised after the updater has its new state, and on every refresh, even when the state is the
    // same as before.
    onBuddyBtnStateUpdated.Execute(face);
}

void ProfileBuddyHelper::UpdateMessageCount() {
    // Badge and animator work as a pair: if the scene lacks either one, neither is updated.
    if (!messageBadge || !messageBtnAnimator) return;
    const auto notifications = GameManager::Notifications();
    // With no notifications object yet, the messages count as read.
    const bool isUnread = notifications && notifications->BuddyMessage().HasUnreadMessage(userProfile->dbId);
    messageBadge->SetStatus(isUnread);
    messageBtnAnimator->SetTrigger(isUnread ? "UnreadMessage" : "MessageRead");
}

// Returns the first obstacle found, so the order decides what the player is asked to solve.
// Someone with no linked account and requests switched off gets NOT_ALLOWED_LOGIN_TYPE first;
// NEED_SETTING follows on a click after linking.
ProfileBuddyHelper::ADD_BUDDY_STATUS ProfileBuddyHelper::AddBuddyStatus() const {
    using enum ADD_BUDDY_STATUS;
    const auto account = GameManager::Account();
    if (!account->IsLinkedAnySocialPlatform()) return NOT_ALLOWED_LOGIN_TYPE;
    if (!UserAppSettings::Instance().BuddyRequest()) return NEED_SETTING;
    if (userProfile->isGuest) return NOT_ALLOWED_PROFILE;
    if (userProfile->IsBuddy()) return ALREADY_BUDDY;
    if (userProfile->isFriendRequestSent) return ALREADY_SENT;
    // Comes before the check for a full list: a player who fails both is offered the exchange, not
    // told that the list is full.
    if (!account->CanAddBuddy()) return NEED_EXCHANGE;
    return AccountViewModel::IsBuddyListFull() ? BUDDY_FULL : READY;
}

void ProfileBuddyHelper::OnAddBuddyBtnClicked() {
    using enum ADD_BUDDY_STATUS;
    switch (AddBuddyStatus()) {
        case NEED_SETTING: return AskToAllowRequests();
        case NOT_ALLOWED_LOGIN_TYPE: return MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs());
        case NEED_EXCHANGE: return OfferFeature();
        case BUDDY_FULL: return TellListIsFull();
        case READY: return SendRequest();
        // Nothing the player could do here would help, so the click has no effect.
        case ALREADY_SENT:
        case ALREADY_BUDDY:
        case NOT_ALLOWED_PROFILE: return;
    }
}

void ProfileBuddyHelper::AskToAllowRequests() {
    const Callback allow = Guarded(this, [this] {
        UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showFriendRequests, true, true, "none");
        // Runs the whole check again instead of sending directly, because another obstacle may
        // remain. With the setting now on, the outcome may be the exchange offer, the full-list
        // box or the request itself.
        OnAddBuddyBtnClicked();
    });
    InfoBoxArgs question = Question("NOTIFICATION_LIST_TITLE", "BUDDY_LIST_DISABLED", allow);
    question.SetOkBtnTextLanguageKey("ACTIVATE");
    MenuManager::ShowInfoBox(question);
}

void ProfileBuddyHelper::OfferFeature() {
    using store::ExchangePopover;
    const ExchangePopover::PositionArgs place{Scene::WorldPosition(popoverPosition),
                                              ExchangePopover::POPOVER_DIRECTION::TOP, true};
    // Passes on the path given to OnActivate, so the offer knows which place in the app it was
    // opened from.
    exchangePopover->SetPopover({PRODUCT_TYPES::ADD_BUDDY, storePath}, place);
    exchangePopover->Show();
}

void ProfileBuddyHelper::SendRequest() {
    if (!AddBuddyRequest(userProfile->dbId).Send()) return;
    // Marked locally once Send succeeds, so the button moves from ADD_BUDDY to
    // BUDDY_REQUEST_SEND_BEFORE without waiting for the server. A failed Send changes nothing.
    userProfile->isFriendRequestSent = true;
    UpdateBuddyBtn();
}

void ProfileBuddyHelper::OnMessageBtnClicked() {
    MiniProfile::Open(userProfile->dbId, MiniProfile::TABS::MESSAGE);
}

void ProfileBuddyHelper::OnAcceptBuddyBtnClicked() {
    // Neither the profile nor the button changes here; OnBuddyAddRemove updates both when the hub
    // reports the new buddy.
    SetBuddyRequestResultRequest(SetBuddyRequestResultRequest::RESULTS::ACCEPT, userProfile->buddyRequestId).Send();
}

void ProfileBuddyHelper::OnDeclineBtnClicked() {
    SetBuddyRequestResultRequest(SetBuddyRequestResultRequest::RESULTS::REJECT, userProfile->buddyRequestId).Send();
}

void ProfileBuddyHelper::OnBuddyRequestSendBeforeBtnClicked() {
    InGameNotification::AddWithLocalizationUnique("FRIEND_REQUEST_SEND_BEFORE");
}

void ProfileBuddyHelper::OnAlreadyBuddyRequestSendBtnClicked() {
    InGameNotification::AddWithLocalizationUnique("ALREADY_BUDDY_REQUEST_SEND");
}

void ProfileBuddyHelper::OnUnblockBtnClicked() {
    // Looks at the block again at the moment of the click, so a button that is out of date sends
    // nothing.
    if (userProfile->IsBlocked()) BlockUnblockUserRequest(userProfile->dbId, BLOCK_STATUS::UNBLOCK).Send();
}

void ProfileBuddyHelper::OnRemoveBuddyBtnClicked() {
    // The id is copied when the question opens. If the helper is bound to another player before OK
    // is pressed, the request still names the one who was asked about.
    RemoveBuddyInfo([dbId = userProfile->dbId] { RemoveBuddyRequest({dbId}).Send(); });
}

// Two messages matter, and they set the flag in opposite ways: sending makes it true, rejection
// makes it false, which can bring ADD_BUDDY back. Other messages are ignored, even about this
// player.
void ProfileBuddyHelper::OnAddInfoNotification(const InfoNotificationViewModel& info) {
    const bool isSending = info.Message() == "NOTIFICATION_FRIEND_REQUEST_SENDING";
    const bool isRejected = info.Message() == "NOTIFICATION_FRIEND_REQUEST_REJECTED";
    if (info.UserDbId() != userProfile->dbId || !(isSending || isRejected)) return;
    userProfile->isFriendRequestSent = isSending;
    UpdateBuddyBtn();
}

void ProfileBuddyHelper::OnAddFriendNotification(const BuddyRequestViewModel& request) {
    if (request.senderDbId != userProfile->dbId) return;
    // Accept and decline send this id, so it must be stored before the button offers them.
    userProfile->buddyRequestId = request.Id();
    UpdateBuddyBtn();
}

// Serves both adding and removing: either way no request is pending any more, so the id goes to -1
// and the sent flag is cleared. ButtonState then asks IsBuddy() which of the two happened.
void ProfileBuddyHelper::OnBuddyAddRemove(const BuddyAddRemoveViewModel& change) {
    if (!change.TesselBuddy() || change.TesselBuddy()->DbId() != userProfile->dbId) return;
    userProfile->buddyRequestId = -1;
    userProfile->isFriendRequestSent = false;
    UpdateBuddyBtn();
}

void ProfileBuddyHelper::OnBlockUnblockUser(const BlockUnblockUserRequest& request) {
    if (request.dbId == userProfile->dbId) UpdateBuddyBtn();
}

void ProfileBuddyHelper::OnBuddyMessage(const BuddyMessageViewModel& message) {
    // Touches the unread mark alone, since a message does not change the button's state.
    if (message.sender == userProfile->dbId) UpdateMessageCount();
}

}  // namespace tessel::social
