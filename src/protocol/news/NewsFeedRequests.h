#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

class NewsFeedViewModel;

/// Marks entries as read. The app's own entries are unknown to the server: for those alone, only the echo runs.
class ReadNewsFeedsRequest : public AbstractSFSZoneRequest {
public:
    using Entries = std::vector<std::shared_ptr<NewsFeedViewModel>>;

    explicit ReadNewsFeedsRequest(std::shared_ptr<NewsFeedViewModel> entry) : newsFeeds{std::move(entry)} {}
    explicit ReadNewsFeedsRequest(Entries entries) : newsFeeds(std::move(entries)) {}
    QString CMD() const override { return ServerZoneCmds::READ_NEWS_FEED; }
    SFSObject Params() const override;
    bool Send() override;

    Entries SendableNewsFeeds() const;

    Entries newsFeeds;
};

/// Reports that an entry's action was used, once for each entry.
class NewsFeedClickedRequest : public AbstractSFSZoneRequest {
public:
    explicit NewsFeedClickedRequest(std::shared_ptr<NewsFeedViewModel> newsFeed,
                                    std::optional<SFSObject> actionDetail = {})
        : newsFeed(std::move(newsFeed)), actionDetail(std::move(actionDetail)) {}
    QString CMD() const override { return ServerZoneCmds::NEWS_FEED_ACTION_CLICKED; }
    SFSObject Params() const override;
    bool Send() override;

    std::shared_ptr<NewsFeedViewModel> newsFeed;
    std::optional<SFSObject> actionDetail;
};

}  // namespace tessel
