#pragma once

#include "net/ServerResponse.h"

namespace tessel {

class BuddyMessageNotifications;
class FriendRequestNotifications;
class INotification;
class NewsfeedNotifications;
class TeamInviteNotifications;
class WhoviewNotifications;

/// Owns the stores behind the social badges. Before "setnotifications" they are empty, but can be asked.
class SetNotificationsViewModel : public ServerResponse {
public:
    SetNotificationsViewModel();
    SetNotificationsViewModel(const SetNotificationsViewModel&) = delete;
    void Dispose();

    bool IsNotificationsLoaded() const { return isNotificationsLoaded; }
    BuddyMessageNotifications& BuddyMessage() const { return *buddyMessage; }
    FriendRequestNotifications& FriendRequest() const { return *friendRequest; }
    WhoviewNotifications& Whoview() const { return *whoview; }
    NewsfeedNotifications& NewsFeeds() const { return *newsFeeds; }
    TeamInviteNotifications& TeamInvite() const { return *teamInvite; }

    /// Those who were sent a push notification since this model was made.
    std::vector<int> pushSendBuddyDbIds;
    bool IsPushSendBefore(int dbId) const;

private:
    void Parse(const SFSObject& data) override;
    std::vector<INotification*> Stores() const;

    bool isNotificationsLoaded = false;
    std::shared_ptr<BuddyMessageNotifications> buddyMessage;
    std::shared_ptr<FriendRequestNotifications> friendRequest;
    std::shared_ptr<WhoviewNotifications> whoview;
    std::shared_ptr<NewsfeedNotifications> newsFeeds;
    std::shared_ptr<TeamInviteNotifications> teamInvite;
};

}  // namespace tessel
