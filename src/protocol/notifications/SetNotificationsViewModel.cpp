/*
 * Owns the five notification stores and passes them the server's data. A full set goes through
 * Parse, which gives each store the same object to take its part from. A single added notification
 * goes through OnAddNotification instead, which turns it into the matching type and fires that
 * type's hub channel.
 */
#include "protocol/notifications/SetNotificationsViewModel.h"

#include "net/CommandRegistry.h"
#include "platform/system/Log.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/FriendRequestNotifications.h"
#include "protocol/notifications/WhoviewNotifications.h"
#include "protocol/teams/TeamInviteNotifications.h"
#include "protocol/teams/TeamRequests.h"

namespace tessel {
namespace {

/// One command carries four kinds of entry, each with a channel of its own.
void OnAddNotification(const BaseEvent& event) {
    SFSObserver& hub = SFSObserver::Instance();
    const auto entry = event.Get<SFSObject>("params");
    // The type decides which class reads the entry. A number outside the four cases reaches no
    // channel.
    switch (NOTIFICATION_TYPES(entry.Get<int>("type"))) {
        case NOTIFICATION_TYPES::PROFILE_VIEW:
            return hub.OnAddProfileView.Execute(MakeResponse<ProfileViewedViewModel>(entry));
        case NOTIFICATION_TYPES::FRIEND_REQUEST:
            return hub.OnAddFriendNotification.Execute(MakeResponse<BuddyRequestViewModel>(entry));
        case NOTIFICATION_TYPES::INFO:
            return hub.OnAddInfoNotification.Execute(MakeResponse<InfoNotificationViewModel>(entry));
        case NOTIFICATION_TYPES::TEAM_INVITE:
            // Passes on only a 1, not the entry's content.
            return hub.OnUpdateTeamInviteNotification.Execute(std::make_shared<UpdateTeamInviteNotificationRequest>(1));
    }
}

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_NOTIFICATIONS, hub.OnSetNotifications);
    commands.AddResponse(ServerZoneCmds::ADD_NOTIFICATION, hub.OnAddNotification);
    // Needed because the entry's class depends on its type.
    commands.AddSpecialCase(ServerZoneCmds::ADD_NOTIFICATION, OnAddNotification);
});

}  // namespace

// Stores that subscribe in their constructor, such as friendRequest and newsFeeds, listen from
// here on, before any data is parsed.
SetNotificationsViewModel::SetNotificationsViewModel()
    : buddyMessage(std::make_shared<BuddyMessageNotifications>()),
      friendRequest(std::make_shared<FriendRequestNotifications>()),
      whoview(std::make_shared<WhoviewNotifications>()),
      newsFeeds(std::make_shared<NewsfeedNotifications>()),
      teamInvite(std::make_shared<TeamInviteNotifications>()) {}

void SetNotificationsViewModel::Dispose() {
    for (INotification* store : Stores()) store->Dispose();
}

bool SetNotificationsViewModel::IsPushSendBefore(int dbId) const {
    return std::ranges::count(pushSendBuddyDbIds, dbId) > 0;
}

void SetNotificationsViewModel::Parse(const SFSObject& data) {
    // Guarded one by one, so that an error in one store, such as a missing "friendRequestList",
    // doesn't keep the next ones from parsing.
    for (INotification* store : Stores()) Log::Guard([&] { store->Parse(data); });
    // Set even when a store failed: it tells that the data came, not that all of it was read.
    isNotificationsLoaded = true;
}

// Sets the order for both Parse and Dispose. The pointers don't own the stores, so they must not
// outlive this object's hold on them.
std::vector<INotification*> SetNotificationsViewModel::Stores() const {
    return {friendRequest.get(), buddyMessage.get(), whoview.get(), newsFeeds.get(), teamInvite.get()};
}

}  // namespace tessel
