/*
 * Keeps the number of waiting invitations, set by server data and changed by update requests; both
 * go through SetCount. The constructor subscribes this object to the hub, so Dispose must run
 * before it is destroyed.
 */
#include "protocol/teams/TeamInviteNotifications.h"

#include "net/SFSObserver.h"
#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamRequests.h"

namespace tessel {

TeamInviteNotifications::TeamInviteNotifications() {
    SFSObserver::Instance().OnUpdateTeamInviteNotification.AddListenerToFirst(this, &TeamInviteNotifications::OnUpdate);
}

void TeamInviteNotifications::Parse(const SFSObject& data) {
    SetCount(ReadOr(data, "ic", 0));
}

void TeamInviteNotifications::Dispose() {
    SFSObserver::Instance().OnUpdateTeamInviteNotification.RemoveListeners(this);
}

void TeamInviteNotifications::OnUpdate(const UpdateTeamInviteNotificationRequest& update) {
    // Widened before adding, so a full count plus 1 cannot overflow.
    SetCount(qint64(inviteCount) + update.increment);
}

void TeamInviteNotifications::SetCount(qint64 count) {
    // A count of 0 with an increment of -1 stays 0.
    inviteCount = SignedIn::TeamId() > 0 ? 0 : int(std::clamp<qint64>(count, 0, INT_MAX));
}

}  // namespace tessel
