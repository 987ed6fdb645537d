/*
 * Registers the response that lists recently met players and converts each element of its array
 * into a plain struct.
 */
#include "protocol/buddies/RecentPlayed.h"

#include "app/utils/DateUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

// Constructing this namespace-scope object is what hands the registration over; nothing else in
// the file refers to it.
const CommandFamily recentPlayed([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_RECENT_PLAYED, hub.OnSetRecentPlayed);
});

}  // namespace

RecentPlayedPlayer RecentPlayedPlayer::From(const SFSObject& data) {
    // The end date arrives in milliseconds and stays in UTC, unlike the local date of a friend
    // request, so convert it before showing it.
    return {
        .userId = data.Get<int>("uid"),
        .gameType = GAME_TYPES(data.Get<int>("gt")),
        .endDate = DateUtils::MillisecondToUtcTime(data.Get<qint64>("ed")),
        .firstName = data.Get<QString>("fn"),
        .profilePhoto = data.Get<QString>("pp"),
        .chip = data.Get<qint64>("ch"),
        .isBuddyRequestAlreadySend = data.Get<bool>("br"),
        .level = data.Get<int>("lv"),
        .displayBadge = ReadOr<QString>(data, "b"),
    };
}

void RecentPlayedViewModel::Parse(const SFSObject& data) {
    players = SFSUtils::GetArray(data.Get<SFSArray>("pl"), RecentPlayedPlayer::From);
}

}  // namespace tessel
