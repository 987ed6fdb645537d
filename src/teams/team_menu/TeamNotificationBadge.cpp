/*
 * Works out whether the badge is lit and subscribes it to the hub events that can change the
 * answer. Activation shows the present state first, then adds a group of listeners for each
 * preferred kind of news. Each listener leads back to recomputing the whole state from the account
 * and the notifications, so no event has to carry the new status itself.
 */
#include "teams/team_menu/TeamNotificationBadge.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/teams/TeamInviteNotifications.h"
#include "protocol/teams/TeamViewModel.h"

namespace tessel::teams {

bool TeamNotificationBadge::IsLit() {
    const auto account = GameManager::Account();
    if (!account) return false;
    const auto notifications = GameManager::Notifications();
    // Notifications may still be null while the account is there; the invite half then counts as
    // unlit and a new team message alone decides.
    return account->Team().AnyNewMessage() || (notifications && notifications->TeamInvite().AnyInvite());
}

void TeamNotificationBadge::OnActivated() {
    // The listeners below report later changes, so the state at activation has to be read here.
    UpdateBadge();
    SFSObserver& hub = SFSObserver::Instance();
    if (Prefers(NotificationType::Message)) {
        listening.Add(hub.OnStandaloneTeamChat, this, &TeamNotificationBadge::UpdateBadge);
        listening.Add(hub.OnStandaloneTeamAid, this, &TeamNotificationBadge::UpdateBadge);
        listening.Add(hub.OnTeamMessageSeen, this, &TeamNotificationBadge::UpdateBadge);
    }
    if (Prefers(NotificationType::TeamChange)) {
        listening.Add(hub.OnUserVariablesUpdate, this, &TeamNotificationBadge::OnUserVariablesUpdate);
    }
    if (Prefers(NotificationType::TeamInvite)) {
        listening.Add(hub.OnSetNotifications, this, &TeamNotificationBadge::UpdateBadge);
        listening.Add(hub.OnUpdateTeamInviteNotification, this, &TeamNotificationBadge::UpdateBadge);
    }
}

void TeamNotificationBadge::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMine() && update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) UpdateBadge();
}

}  // namespace tessel::teams
