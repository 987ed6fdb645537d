/*
 * Keeps the news feed in one list that mixes server entries with locally made ones. Parse fills
 * and sorts it, and hub events then add entries, mark them read, or add and drop the rating entry.
 * Those later changes don't sort, so the order holds only until the next one, unless SortData is
 * called again.
 */
#include "protocol/news/NewsfeedNotifications.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/SFSUtils.h"
#include "protocol/news/NewsFeedRequests.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {

NewsfeedNotifications::NewsfeedNotifications() {
    SFSObserver& hub = SFSObserver::Instance();
    // In front of the other listeners, so that they find the store already changed.
    listening.AddToFirst(hub.OnAddNewsFeed, this, &NewsfeedNotifications::OnAddNewsFeed);
    listening.AddToFirst(hub.OnReadNewsFeed, this, &NewsfeedNotifications::OnReadNewsFeed);
    // Last, so that the account has already taken in the change.
    listening.Add(hub.OnUserVariablesUpdate, this, &NewsfeedNotifications::OnUserVariablesUpdate);
}

void NewsfeedNotifications::Parse(const SFSObject& notifications) {
    // Comes first, because the check below needs to know whether there is any history to show.
    versionHistory.Parse(notifications);
    for (const sfs::SFSValue& entry : ReadOr<SFSArray>(notifications, "announcements2")) {
        data.push_back(MakeResponse<NewsFeedViewModel>(entry.As<SFSObject>()));
    }
    if (!versionHistory.Data().empty()) {
        data.push_back(std::make_shared<NewsFeedViewModel>(NewsFeed::REASON::VERSION_HISTORY));
    }
    if (ShowNewsfeedRating()) UpdateRatingEntry();
    SortData();
}

void NewsfeedNotifications::Dispose() {
    listening.Clear();
    versionHistory.Dispose();
}

// Puts the entry at one end whatever its priority; pushed entries come in at the front.
void NewsfeedNotifications::AddNewsFeed(Entry entry, bool addToFirst) {
    data.insert(addToFirst ? data.begin() : data.end(), std::move(entry));
}

void NewsfeedNotifications::SortData() {
    // With std::greater, true sorts before false: an unread entry of priority 0 precedes a read
    // one of priority 3. Between two unread entries of priority 3, date 200 precedes date 100.
    // Full ties keep their order.
    std::ranges::stable_sort(data, std::greater(), [](const Entry& entry) {
        return std::tuple(!entry->DidRead(), entry->Priority(), entry->Date());
    });
}

bool NewsfeedNotifications::HasAnyAutoShowNewsFeed() const {
    return std::ranges::any_of(data, [](const Entry& entry) {
        return entry->Place() == NewsFeed::PLACE::NEWS_FEED && entry->ShowAutomatically() && !entry->DidRead();
    });
}

bool NewsfeedNotifications::ShowNewsfeedRating() const {
    const auto settings = GameManager::OnlineGameSettings();
    return settings && settings->AppConfigs().RateSettings().ShowNewsfeed();
}

int NewsfeedNotifications::UnreadCount(NewsFeed::PLACE place) const {
    const auto isUnreadThere = [place](const Entry& entry) { return entry->Place() == place && !entry->DidRead(); };
    return int(std::ranges::count_if(data, isUnreadThere));
}

void NewsfeedNotifications::OnReadNewsFeed(const ReadNewsFeedsRequest& request) {
    // Marks the request's own objects too, since they may not be the ones in data. Equality
    // compares ids alone.
    for (const Entry& read : request.newsFeeds) {
        read->SetDidRead(true);
        // A dialog may still hold its entry from the store before this one.
        for (const Entry& entry : data) {
            if (*entry == *read) entry->SetDidRead(true);
        }
    }
}

void NewsfeedNotifications::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // The variable is only the trigger; UpdateRatingEntry decides by the settings.
    if (update.user->IsItMe() && update.changedVars.contains(UserVariableNames::CAN_SHOW_RATING)) UpdateRatingEntry();
}

// Can run repeatedly: it adds a rating entry only when none is there, and removes it once the
// settings no longer ask for one.
void NewsfeedNotifications::UpdateRatingEntry() {
    const auto isRating = [](const Entry& entry) { return entry->Reason() == NewsFeed::REASON::RATE; };
    if (!ShowNewsfeedRating()) {
        std::erase_if(data, isRating);
    } else if (std::ranges::none_of(data, isRating)) {
        data.push_back(std::make_shared<NewsFeedViewModel>(NewsFeed::REASON::RATE));
    }
}

}  // namespace tessel
