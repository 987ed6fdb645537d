#include "social/news/NewsFeedMaintenance.h"

#include "app/utils/DateUtils.h"

namespace tessel::social {

void NewsFeedMaintenance::SetNewsFeed(const NewsEntry& entry) {
    BaseOfNewsFeed::SetNewsFeed(entry);
    const auto* window = dynamic_cast<const NewsFeedViewModel::MaintenanceDetail*>(entry->Detail().get());
    if (!window) return;
    dateTime->SetText(DateUtils::FormatAsToday(DateUtils::MillisecondToLocalTime(window->UtcStartDateTime())));
    maintenanceDescription->SetKeyAndParams("NEWSFEED.MAINTENANCE",
                                            {DateUtils::ToStringDateOrHHMM(window->UtcStartDateTime()),
                                             DateUtils::ToStringDateOrHHMM(window->UtcFinishDateTime())});
}

void NewsFeedMaintenance::OnActivated() {
    BaseOfNewsFeed::OnActivated();
    // "Today" may have become yesterday.
    if (newsFeed) SetNewsFeed(newsFeed);
}

}  // namespace tessel::social
