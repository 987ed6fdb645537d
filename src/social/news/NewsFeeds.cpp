#include "social/news/NewsFeeds.h"

#include "app/GameManager.h"
#include "protocol/news/NewsFeedRequests.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"

namespace tessel::social::NewsFeeds {

bool AreLoaded() {
    return GameManager::Notifications() && GameManager::Notifications()->IsNotificationsLoaded();
}

void Sort() {
    if (const auto notifications = GameManager::Notifications()) notifications->NewsFeeds().SortData();
}

std::vector<NewsEntry> All() {
    const auto notifications = GameManager::Notifications();
    return notifications ? notifications->NewsFeeds().Data() : std::vector<NewsEntry>();
}

std::vector<NewsEntry> At(NewsFeed::PLACE place) {
    std::vector<NewsEntry> entries = All();
    std::erase_if(entries, [place](const NewsEntry& entry) { return entry->Place() != place; });
    return entries;
}

void MarkRead(const NewsEntry& entry) {
    if (entry && !entry->DidRead()) ReadNewsFeedsRequest(entry).Send();
}

}  // namespace tessel::social::NewsFeeds
