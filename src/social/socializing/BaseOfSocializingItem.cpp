/*
 * Binds a list row to one buddy and keeps it current while the row is active. SetTesselBuddyArg
 * fills the row, passing the online flag to SetIsOnline, which in turn refreshes the action
 * buttons and the last-seen text. Hub events then repeat only the part they touch, each handler
 * first comparing the event's id with dbId, since the hub reports on other people too. Button
 * listeners are added at creation, hub subscriptions at activation, and the latter are dropped at
 * deactivation. The buttons send requests or open the mini profile.
 */
#include "social/socializing/BaseOfSocializingItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "protocol/chat/BuddyChatMessages.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/ServerClock.h"
#include "social/challenges/ChallengeSendController.h"
#include "social/mini_profile/MiniProfile.h"
#include "table/screen/GameHUD.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

// Milliseconds need 64 bits here: a signed 32-bit count would overflow after just under 25 days.
constexpr qint64 secondMs = 1000;
constexpr qint64 minuteMs = 60 * secondMs;
constexpr qint64 hourMs = 60 * minuteMs;
constexpr qint64 dayMs = 24 * hourMs;

bool HasUnreadFrom(int dbId) {
    const auto notifications = GameManager::Notifications();
    return notifications && notifications->BuddyMessage().HasUnreadMessage(dbId);
}

/// The player sits at a table that has not begun.
bool IsWaitingAtTable() {
    const sfs::RoomPtr room = EngineSmartFoxManager::LastJoinedRoom();
    const GameHUD* hud = GameManager::GameHud();
    return room && room->IsGame() && AccountViewModel::IsMySelfPlayerOrDefault(false) && hud &&
           hud->CurrentGameStatus() == GAME_STATES::START;
}

}  // namespace

void BaseOfNotificationItem::SetHasUnreadMessage(bool hasUnread) {
    if (messageBtnAnimator) messageBtnAnimator->SetTrigger(hasUnread ? "UnreadMessage" : "MessageRead");
}

void BaseOfNotificationItem::SetBadgeText(const QString& key) {
    if (!key.isEmpty() && badgeText) badgeText->SetKeyAndParams(key, {});
}

// Divisions truncate, so an amount changes only when its unit is complete: 90000 ms gives
// MINUTES_AGO with 1, and 45 days gives MONTHS_AGO with 1. Months count as 30 days and years as
// 365, so 364 days still gives 12 months. Expects no negative input; SetLastSeen clamps before
// calling.
std::pair<QString, qint64> BaseOfSocializingItem::AgoText(qint64 elapsedMs) {
    const qint64 days = elapsedMs / dayMs;
    if (elapsedMs < minuteMs) return {"SECONDS_AGO", elapsedMs / secondMs};
    if (elapsedMs < hourMs) return {"MINUTES_AGO", elapsedMs / minuteMs};
    if (elapsedMs < dayMs) return {"HOURS_AGO", elapsedMs / hourMs};
    if (days < 30) return {"DAYS_AGO", days};
    if (days < 365) return {"MONTHS_AGO", days / 30};
    return {"YEARS_AGO", days / 365};
}

// These listeners belong here and not in OnActivated, because OnDeactivated does not remove them
// and each reactivation would add them again.
void BaseOfSocializingItem::OnCreated() {
    if (messageBtn) messageBtn->OnClick.AddListener(this, &BaseOfSocializingItem::OnMessageBtnClicked);
    if (joinGameBtn) joinGameBtn->OnClick.AddListener(this, &BaseOfSocializingItem::OnJoinGameBtnClicked);
    if (challengeBtn) challengeBtn->OnClick.AddListener(this, &BaseOfSocializingItem::OnChallengeBtnClicked);
    if (alreadyChallengedBtn) {
        alreadyChallengedBtn->OnClick.AddListener(this, &BaseOfSocializingItem::OnAlreadyChallengeBtnClicked);
    }
}

void BaseOfSocializingItem::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyVariablesUpdate, this, &BaseOfSocializingItem::OnBuddyVariablesUpdate);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &BaseOfSocializingItem::OnBuddyOnlineStateChanged);
    listening.Add(hub.OnStartNewGame, this, &BaseOfSocializingItem::UpdateBuddyActions);
    listening.Add(GameManager::UserAppSettings().OnChange(USER_APP_SETTINGS::showMessages), this,
                  &BaseOfSocializingItem::UpdateHasMessage);
    listening.Add(hub.OnReadBuddyMessages, this, &BaseOfSocializingItem::OnReadMessages);
    listening.Add(hub.OnBuddyMessage, this, &BaseOfSocializingItem::OnBuddyMessage);
    listening.Add(hub.OnBlockUnblockUser, this, &BaseOfSocializingItem::OnBlockUnblock);
}

// Nothing is cleared while the application quits. This class only clears rowListening; a derived
// row can put its own subscriptions there and have them end here.
void BaseOfSocializingItem::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    rowListening.Clear();
}

// The buddy must not be null. tesselBuddy and dbId have to be set before SetIsOnline, which reads
// the last-seen date from the one and, through UpdateBuddyActions, asks with the other whether a
// challenge is possible. Being virtual, this also runs a derived row's version when
// OnBuddyVariablesUpdate rebinds.
void BaseOfSocializingItem::SetTesselBuddyArg(const std::shared_ptr<TesselBuddy>& buddy) {
    tesselBuddy = buddy;
    nameText->SetText(buddy->Name());
    if (levelText) levelText->SetText(QString::number(buddy->Level()));
    dbId = buddy->DbId();
    photo->SetArgs(buddy->ProfilePhoto(), buddy->DbId(), buddy->DisplayBadge(), "Badge");
    SetIsOnline(buddy->IsOnline());
    SetBuddySource(buddy->Source());
    actionStates->SetState(0);
    SetHasUnreadMessage(HasUnreadFrom(dbId));
}

// An unknown state resets only the mark and returns early, leaving buttons and date text alone.
// Otherwise isOnline must be stored before UpdateBuddyActions, which reads it.
void BaseOfSocializingItem::SetIsOnline(std::optional<bool> value) {
    isOnline = value;
    if (!isOnline) {
        buddyStates->SetState(0);
        return;
    }
    buddyStates->SetState(*isOnline ? 1 : 2);
    UpdateBuddyActions();
    if (*isOnline) {
        SetLastSeen(std::nullopt);
    } else {
        // A row without a buddy behind it has no date to show.
        SetLastSeen(tesselBuddy ? std::optional(tesselBuddy->LastSeenUtc()) : std::nullopt);
    }
}

void BaseOfSocializingItem::SetBuddySource(BUDDY_SOURCES value) {
    buddySource = value;
    if (!buddySourceImage) return;
    buddySourceImage->SetActive(value != BUDDY_SOURCES::NONE);
    // Anything but FACEBOOK gets the game sprite, even NONE, whose image was just hidden.
    buddySourceImage->SetSprite(value == BUDDY_SOURCES::FACEBOOK ? buddySourceFB : buddySourceGame);
}

void BaseOfSocializingItem::SetLastSeen(const std::optional<QDateTime>& date) {
    QString text;
    if (date) {
        // A date ahead of the server clock counts as zero elapsed time, so it reads as 0 seconds
        // ago instead of a negative amount.
        const qint64 elapsed = std::max<qint64>(ServerClock::Now() - date->toMSecsSinceEpoch(), 0);
        const auto [key, amount] = AgoText(elapsed);
        text = Localization::GetCountText(key, amount, {amount});
    }
    for (Label* label : dateTexts) {
        if (label) label->SetText(text);
    }
}

// The first match wins: a joinable game comes before a game that cannot be joined, and both come
// before a challenge from the player's own waiting table. Without a buddy the online text key is
// empty and joining is ruled out. Offline or unknown rows leave before onlineText is touched.
void BaseOfSocializingItem::UpdateBuddyActions() {
    if (!isOnline || !*isOnline) {
        buddyActionStates->SetState(int(ACTIONS::SEND_CHIP_DISABLE));
        return;
    }
    QString key = "BUDDY_IN_LOBBY";
    ACTIONS action = ACTIONS::CAN_NOT_JOIN;
    if (!tesselBuddy) {
        key.clear();
    } else if (tesselBuddy->CanJoinGame()) {
        key = "BUDDY_IN_GAME";
        action = ACTIONS::JOIN_GAME;
    } else if (tesselBuddy->IsInGame()) {
        key = "CHALLENGE_ONLINE";
    } else if (IsWaitingAtTable()) {
        const ChallengeSendController* controller = GameManager::ChallengeSendController();
        // With no controller to ask, the invitation is allowed.
        const bool canInvite = !controller || controller->IsChallengable(dbId);
        action = canInvite ? ACTIONS::CHALLENGE : ACTIONS::CHALLENGED_BEFORE;
    }
    if (onlineText) onlineText->SetKeyAndParams(key, {});
    buddyActionStates->SetState(int(action));
}

void BaseOfSocializingItem::UpdateHasMessage() {
    SetHasUnreadMessage(HasUnreadFrom(dbId));
}

void BaseOfSocializingItem::OnMessageBtnClicked() {
    MenuManager::NavigateTo(Menus::MiniProfile, MiniProfile::Args(dbId, MiniProfile::TABS::MESSAGE));
}

void BaseOfSocializingItem::OnJoinGameBtnClicked() {
    if (tesselBuddy) JoinFriendGameRequest(tesselBuddy->GameRoomId()).Send();
}

void BaseOfSocializingItem::OnChallengeBtnClicked() {
    if (!tesselBuddy) return;
    SendChallengeRequest(tesselBuddy->DbId(), 0).Send();
    // Asks the controller again, so the button turns to CHALLENGED_BEFORE as soon as
    // IsChallengable says no for this buddy.
    UpdateBuddyActions();
}

void BaseOfSocializingItem::OnAlreadyChallengeBtnClicked() {
    // A row without a buddy still has a name on its label, which serves for the toast.
    const QString name = tesselBuddy ? tesselBuddy->Name() : nameText->Text();
    InGameNotification::Args toast(
        Markup{Localization::GetText("SOCIALIZING.ALREADY_CHALLEGED", {TextParam::Name(name)})},
        "SOCIALIZING_CHALLENGE");
    InGameNotification::AddNotification(toast);
}

void BaseOfSocializingItem::OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& change) {
    if (change.IsItMe() || !change.TesselBuddy() || change.TesselBuddy()->DbId() != dbId) return;
    if (change.IsInGameTableUpdated()) UpdateBuddyActions();
    // A changed badge is drawn as part of the photo, so the whole row is bound again with the
    // buddy from the event.
    if (change.ChangedVars().contains("$displayBadgeId")) SetTesselBuddyArg(change.TesselBuddy());
}

void BaseOfSocializingItem::OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change) {
    if (!change.IsItMe() && change.TesselBuddy() && change.TesselBuddy()->DbId() == dbId) {
        SetIsOnline(change.TesselBuddy()->IsOnline());
    }
}

void BaseOfSocializingItem::OnReadMessages(const ReadBuddyMessagesRequest& request) {
    if (request.dbId == dbId) UpdateHasMessage();
}

void BaseOfSocializingItem::OnBuddyMessage(const std::shared_ptr<BuddyMessageViewModel>& message) {
    if (message->sender == dbId) UpdateHasMessage();
}

void BaseOfSocializingItem::OnBlockUnblock(const BlockUnblockUserRequest& request) {
    // Only lifting a block recounts here; setting one leaves the unread mark as it is.
    if (request.dbId == dbId && !BlockStatus::IsBlocked(request.status)) UpdateHasMessage();
}

}  // namespace tessel::social
