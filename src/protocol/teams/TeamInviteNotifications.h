#pragma once

#include "platform/system/Callback.h"
#include "protocol/notifications/INotification.h"

namespace tessel {

class UpdateTeamInviteNotificationRequest;

/// Counts the invitations to teams that wait for the player. A member has none.
class TeamInviteNotifications : public INotification {
public:
    TeamInviteNotifications();
    void Parse(const SFSObject& data) override;
    void Dispose() override;

    int InviteCount() const { return inviteCount; }
    bool AnyInvite() const { return inviteCount > 0; }

private:
    void OnUpdate(const UpdateTeamInviteNotificationRequest& update);
    void SetCount(qint64 count);

    int inviteCount = 0;
};

}  // namespace tessel
