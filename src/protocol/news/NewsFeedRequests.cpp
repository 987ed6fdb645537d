/*
 * Reports to the server which news entries were read and which was clicked. Both requests check in
 * Send whether there is anything to report, and return false without a zone request if not.
 */
#include "protocol/news/NewsFeedRequests.h"

#include "net/CommandRegistry.h"
#include "protocol/news/NewsFeedViewModel.h"

namespace tessel {
namespace {

const CommandFamily newsEchoes([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEcho(ServerZoneCmds::READ_NEWS_FEED, hub.OnReadNewsFeed);
});

}  // namespace

ReadNewsFeedsRequest::Entries ReadNewsFeedsRequest::SendableNewsFeeds() const {
    Entries sendable = newsFeeds;
    // Entries need a positive id to be reported: of 5, 0 and -2, just 5 remains. Send and Params
    // share this filter, so they agree on what goes out.
    std::erase_if(sendable, [](const auto& entry) { return entry->Id() <= 0; });
    return sendable;
}

SFSObject ReadNewsFeedsRequest::Params() const {
    std::vector<int> ids;
    for (const auto& entry : SendableNewsFeeds()) ids.push_back(entry->Id());
    return {{"readAll", false}, {"ids", ids}};
}

bool ReadNewsFeedsRequest::Send() {
    if (!SendableNewsFeeds().empty()) return AbstractSFSZoneRequest::Send();
    FireObserverToSend();
    return false;
}

SFSObject NewsFeedClickedRequest::Params() const {
    SFSObject params{{"id", newsFeed->Id()}, {"reasonType", int(newsFeed->Reason())}};
    if (actionDetail) params.Put("details", *actionDetail);
    return params;
}

bool NewsFeedClickedRequest::Send() {
    if (newsFeed->IsClicked()) return false;
    // Marked before sending, so a second click on the same entry sends nothing, whatever the first
    // Send returned.
    newsFeed->SetIsClicked(true);
    return AbstractSFSZoneRequest::Send();
}

}  // namespace tessel
