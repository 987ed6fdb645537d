#pragma once

#include "platform/system/Event.h"
#include "protocol/news/NewsFeedViewModel.h"
#include "protocol/news/VersionHistoryNotifications.h"
#include "protocol/notifications/INotification.h"

namespace tessel {

class ReadNewsFeedsRequest;
class UserVariableUpdateViewModel;

/// The player's news feed: the server's entries, plus the app's own version history and rating request.
class NewsfeedNotifications : public INotification {
public:
    /// Shared, because dialogs and rows keep their entry after the store is replaced.
    using Entry = std::shared_ptr<NewsFeedViewModel>;

    NewsfeedNotifications();
    void Parse(const SFSObject& notifications) override;
    void Dispose() override;

    const std::vector<Entry>& Data() const { return data; }
    const VersionHistoryNotifications& VersionHistory() const { return versionHistory; }

    void AddNewsFeed(Entry entry, bool addToFirst);
    /// Unread first, then by priority, then newest first.
    void SortData();

    int NotSeenNewsFeedCount() const { return UnreadCount(NewsFeed::PLACE::NEWS_FEED); }
    int NotSeenSupportCount() const { return UnreadCount(NewsFeed::PLACE::SUPPORT); }
    bool HasAnyAutoShowNewsFeed() const;
    /// Whether the feed is where the player is asked for a rating.
    bool ShowNewsfeedRating() const;

private:
    int UnreadCount(NewsFeed::PLACE place) const;
    void OnAddNewsFeed(const Entry& entry) { AddNewsFeed(entry, true); }
    void OnReadNewsFeed(const ReadNewsFeedsRequest& request);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void UpdateRatingEntry();

    std::vector<Entry> data;
    VersionHistoryNotifications versionHistory;
    Subscriptions listening;
};

}  // namespace tessel
