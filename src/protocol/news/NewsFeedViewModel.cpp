/*
 * Builds one inbox item, either from the server's data or, for the two negative reasons, from the
 * client's own texts and settings. Parse fills the fields first and then hands the nested details
 * to ParseDetail, which picks the detail type by reason. The response registration sends parsed
 * items to the hub's OnAddNewsFeed channel.
 */
#include "protocol/news/NewsFeedViewModel.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {
namespace {

using NewsFeed::REASON;

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::ADD_NEWS_FEED, hub.OnAddNewsFeed);
});

// Gives 0 until the game settings exist. The value is copied into the item, so later settings
// don't move it.
int RatingPriority() {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->AppConfigs().RateSettings().Priority() : 0;
}

}  // namespace

// Without times of its own, the notice announces a window from 10 to 20 minutes after parsing.
NewsFeedViewModel::MaintenanceDetail::MaintenanceDetail(const SFSObject& data)
    : BaseDetail(data),
      utcStartDateTime(ReadOr(data, "utcStartDateTime", Clock::UtcMs() + 600'000)),
      utcFinishDateTime(ReadOr(data, "utcFinishDateTime", Clock::UtcMs() + 1'200'000)) {}

// Place stays NEWS_FEED and didRead stays false, so these items count as unread in the feed.
NewsFeedViewModel::NewsFeedViewModel(REASON type)
    : id(int(type)), reason(type), contentType(NewsFeed::CONTENT_TYPE::BUNDLE) {
    if (reason == REASON::VERSION_HISTORY) {
        priority = 3;
        showAutomatically = true;
        subject = Localization::GetText("NEWSFEED.VERSION_HISTORY_TOGGLE");
    } else if (reason == REASON::RATE) {
        priority = RatingPriority();
        showAutomatically = true;
        subject = Localization::GetText("RATE_US");
    }
}

QString NewsFeedViewModel::ShortSubject() const {
    constexpr int maxLength = 10;
    if (!shortSubject.isEmpty()) return shortSubject;
    // A subject of 10 characters stays whole; "Maintenance", with 11, becomes "Maintenanc...".
    return subject.size() <= maxLength ? subject : subject.left(maxLength) + "...";
}

void NewsFeedViewModel::Parse(const SFSObject& data) {
    id = ReadOr(data, "id", 0);
    date = ReadOr<qint64>(data, "date");
    subject = ReadOr(data, "subject", "");
    message = ReadOr(data, "message", "");
    // An entry without the flag counts as read, so it raises no unread count.
    didRead = ReadOr(data, "didRead", true);
    priority = ReadOr(data, "priority", 0);
    reason = REASON(ReadOr(data, "reasonType", int(REASON::INFO)));
    place = NewsFeed::PLACE(ReadOr(data, "place", 0));
    isClicked = ReadOr(data, "actionClicked", false);
    contentType = NewsFeed::CONTENT_TYPE(ReadOr(data, "contentType", 0));
    showAutomatically = ReadOr(data, "showAutomatically", false);
    bundleName = ReadOr(data, "bundle", "");
    shortSubject = ReadOr(data, "shortSubject", "");
    actionText = ReadOr(data, "actionText", "");
    // Must follow the reading of reason, which ParseDetail tests.
    if (const auto details = ReadOptional<SFSObject>(data, "details")) ParseDetail(*details);
    action = ReadOptional<SFSObject>(data, "action");
}

// Other reasons leave detail null, and RewardId() then gives 0.
void NewsFeedViewModel::ParseDetail(const SFSObject& data) {
    if (reason == REASON::SUPPORT || reason == REASON::INFO) detail = std::make_shared<BaseDetail>(data);
    if (reason == REASON::MAINTENANCE) detail = std::make_shared<MaintenanceDetail>(data);
}

}  // namespace tessel
