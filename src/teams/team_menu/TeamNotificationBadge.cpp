#include "teams/team_menu/TeamNotificationBadge.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/teams/TeamInviteNotifications.h"
#include "protocol/teams/TeamViewModel.h"

namespace tessel::teams {

int TeamNotificationBadge::Count() {
    const auto account = GameManager::Account();
    if (!account) return 0;
    TeamViewModel& team = account->Team();
    if (!team.HasTeam()) {
        const auto notifications = GameManager::Notifications();
        return notifications ? notifications->TeamInvite().InviteCount() : 0;
    }
    const auto waiting = std::ranges::count(team.JoinRequests(), false, &TeamJoinRequestedPerson::isAnswered);
    const int unread = std::max(team.NotificationCount(), team.AnyNewMessage() ? 1 : 0);
    return unread + int(waiting);
}

void TeamNotificationBadge::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnUpdateTeamInviteNotification, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnSetNotifications, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnStandaloneTeamChat, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnStandaloneTeamAid, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnTeamMessageSeen, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnStandaloneJoinRequest, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnSetTeamRequest, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnTeamMembersFetched, this, &TeamNotificationBadge::UpdateBadge);
    listening.Add(hub.OnUserVariablesUpdate, this, &TeamNotificationBadge::UpdateBadge);
    UpdateBadge();
}

}  // namespace tessel::teams
