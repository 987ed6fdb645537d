/*
 * Handles the list of players who viewed the profile: registers the answers for fetching, clearing
 * and marking as seen, parses a page into shared view models, and builds the parameters for
 * clearing.
 */
#include "protocol/profiles/ProfileViewers.h"

#include <utility>

#include "app/utils/DateUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Error.h"

namespace tessel {
namespace {

const CommandFamily profileViewers([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GET_USER_PROFILE_VIEWERS, hub.OnGetProfileViewers);
    commands.AddEcho(ServerZoneCmds::CLEAR_WHO_VIEWS, hub.OnClearProfileView);
    commands.AddEcho(ServerZoneCmds::SEEN_WHO_VIEWS, hub.OnWhoviewSeen);
});

}  // namespace

QDateTime ProfileViewedViewModel::ViewDateAsDateTime() const {
    return DateUtils::MillisecondToUtcTime(viewDate);
}

void ProfileViewedViewModel::Parse(const SFSObject& data) {
    // The base reads its share of the same object, so this call must stay for the notification
    // fields to be filled.
    BaseNotificationViewModel::Parse(data);
    viewerName = data.Get<QString>("viewerName");
    viewDate = data.Get<qint64>("viewDate");
    viewerDbId = data.Get<int>("viewerDbId");
    viewerImage = data.Get<QString>("viewerImage");
    // The count travels under the key "senderCount".
    viewCount = data.Get<int>("senderCount");
    viewerBadge = ReadOr<QString>(data, "viewerBadge");
}

void GetProfileViewersViewModel::Parse(const SFSObject& data) {
    const auto views = data.Require<SFSArray>("profileViewedList");
    profileViewedList = SFSUtils::GetArray(views, MakeResponse<ProfileViewedViewModel, SFSObject>);
    nextPageAvaiable = data.Get<bool>("isNextPageAvailable");
}

// One id out of range rejects the whole request, so no shortened list is sent.
SFSObject ClearProfileViewRequest::Params() const {
    std::vector<int> ids;
    for (const qint64 dbId : dbIds) {
        // Checked before the cast, which would otherwise turn 3000000000 into a negative id.
        if (!std::in_range<int>(dbId)) throw Error(QString("The viewer id %1 does not fit 32 bits").arg(dbId));
        ids.push_back(int(dbId));
    }
    return {{"ids", ids}};
}

}  // namespace tessel
