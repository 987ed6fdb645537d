/*
 * Recounts unseen items from the notification stores whenever an event may have changed them, and
 * writes the results to optional counters. Activation zeroes counters, then either starts at once
 * or waits for the stores to load. Start subscribes and does a first full count. Handlers never
 * add or subtract: they read the stores again, so a missed or repeated event cannot make a count
 * drift. Buddy and profile-view updates also refresh the total, while news has counters of its
 * own.
 */
#include "social/socializing/SocializingBadge.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/SFSObserver.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequestViewModel.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/FriendRequestNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/notifications/WhoviewNotifications.h"
#include "protocol/profiles/ProfileViewers.h"

namespace tessel::social {

void NotificationCounterArgs::SetCount(int value) {
    // The count and the badge already hold a valid 0 by the time a negative value throws, so a
    // caller that catches the error is left with a consistent counter.
    count = std::max(value, 0);
    if (notificationBox) notificationBox->SetCount(count);
    if (value < 0) throw Error("Count can not smaller then 0");
}

// A category switched off in the settings adds nothing, though its store may hold items. With 3
// unseen messages, 1 request and 2 new buddies the result is 6; with requests switched off it is
// 3, since new buddies go with them. Without stores it is 0.
int SocializingBadge::BuddyCount() {
    const auto notifications = GameManager::Notifications();
    if (!notifications) return 0;
    const UserAppSettings& settings = GameManager::UserAppSettings();
    int count = settings.BuddyMessage() ? notifications->BuddyMessage().NotSeenCount() : 0;
    if (settings.BuddyRequest()) {
        const FriendRequestNotifications& requests = notifications->FriendRequest();
        count += int(requests.Requests().size() + requests.NewBuddyDbIds().size());
    }
    return count;
}

int SocializingBadge::WhoviewCount() {
    const auto notifications = GameManager::Notifications();
    const bool isShown = notifications && GameManager::UserAppSettings().Whoview();
    return isShown ? notifications->Whoview().NotSeenCount() : 0;
}

void SocializingBadge::OnActivated() {
    for (NotificationCounterArgs* counter : {buddyListCounter, whoviewCounter, totalCounter, newsfeedBadge}) {
        Set(counter, 0);
    }
    const auto notifications = GameManager::Notifications();
    // If the stores are loaded, counting begins here and nothing is added to waiting.
    if (notifications && notifications->IsNotificationsLoaded()) return Start();
    // Every later answer starts it again, with the new stores.
    waiting.Add(SFSObserver::Instance().OnSetNotifications, this, &SocializingBadge::Start);
}

void SocializingBadge::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    waiting.Clear();
}

void SocializingBadge::Start() {
    // Start can run again for each OnSetNotifications, and without this every event would trigger
    // its handler once per run. The subscription that calls Start sits in waiting, apart from
    // these, so clearing here does not cancel it.
    listening.Clear();
    SFSObserver& hub = SFSObserver::Instance();
    UserAppSettings& settings = GameManager::UserAppSettings();
    listening.Add(settings.OnChange(USER_APP_SETTINGS::showMessages), this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(settings.OnChange(USER_APP_SETTINGS::showFriendRequests), this,
                  &SocializingBadge::UpdateBuddyCounter);
    listening.Add(settings.OnChange(USER_APP_SETTINGS::showProfileViews), this,
                  &SocializingBadge::UpdateWhoviewCounter);
    listening.Add(hub.OnBlockUnblockUser, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnBlockUnblockUser, this, &SocializingBadge::UpdateWhoviewCounter);
    listening.Add(hub.OnAddFriendNotification, this, &SocializingBadge::OnFriendRequest);
    listening.Add(hub.OnSetBuddyRequestResult, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnBuddyAdd, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnClearNewBuddies, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnBuddyMessage, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnReadBuddyMessages, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnBuddyRemove, this, &SocializingBadge::UpdateBuddyCounter);
    listening.Add(hub.OnAddProfileView, this, &SocializingBadge::OnProfileView);
    listening.Add(hub.OnClearProfileView, this, &SocializingBadge::UpdateWhoviewCounter);
    listening.Add(hub.OnWhoviewSeen, this, &SocializingBadge::UpdateWhoviewCounter);
    listening.Add(hub.OnAddNewsFeed, this, &SocializingBadge::UpdateNewsCounters);
    listening.Add(hub.OnReadNewsFeed, this, &SocializingBadge::UpdateNewsCounters);
    // Counts once after subscribing, because what is already in the stores raises no event.
    UpdateWhoviewCounter();
    UpdateBuddyCounter();
    UpdateNewsCounters();
}

void SocializingBadge::UpdateBuddyCounter() {
    Set(buddyListCounter, BuddyCount());
    UpdateTotal();
}

void SocializingBadge::UpdateWhoviewCounter() {
    Set(whoviewCounter, WhoviewCount());
    UpdateTotal();
}

// Computes both parts afresh instead of reading the other counters, which may be absent from the
// scene. News is not included: 2 views and 6 buddy items show 8, however much news there is.
void SocializingBadge::UpdateTotal() {
    Set(totalCounter, WhoviewCount() + BuddyCount());
}

void SocializingBadge::UpdateNewsCounters() {
    if (GameManager::IsApplicationQuit()) return;
    const auto notifications = GameManager::Notifications();
    // Without stores the news badges keep their last numbers, unlike the buddy and view counts,
    // which fall to 0.
    if (!notifications) return;
    Set(newsfeedBadge, notifications->NewsFeeds().NotSeenNewsFeedCount());
    Set(supportNewsfeedBadge, notifications->NewsFeeds().NotSeenSupportCount());
}

void SocializingBadge::OnFriendRequest(const std::shared_ptr<BuddyRequestViewModel>& request) {
    // A request from a blocked user causes no recount, so it does not move the badge by itself.
    if (!request->IsUserBlocked()) UpdateBuddyCounter();
}

void SocializingBadge::OnProfileView(const std::shared_ptr<ProfileViewedViewModel>& view) {
    if (!view->IsUserBlocked()) UpdateWhoviewCounter();
}

}  // namespace tessel::social
