/*
 * Binds the discovery commands, fills the requests for people and verdicts, and reads the server's
 * proposals and matches. A proposal list comes in through ParseEvent, which unwraps the event's
 * params and makes a Person of each entry. Enum values go out as their numbers.
 */
#include "protocol/discovery/DiscoveryMessages.h"

#include "app/utils/DateUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily discovery([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_USER_LIST, hub.OnSetUserList);
    commands.AddResponse(ServerZoneCmds::DISCOVERY_MATCH, hub.OnDiscoveryMatch);
});

}  // namespace

SFSObject GetUserListRequest::Params() const {
    return {{"gender", int(filter.gender)},
            {"ageMin", filter.ageMin},
            {"ageMax", filter.ageMax},
            {"excludeIds", excludeIds}};
}

// Optional fields have fallbacks, for example age 30 when none is sent. A missing entranceDate
// reads as 0, which is the start of 1970 in UTC.
SetDiscoverDisplayListViewModel::Person SetDiscoverDisplayListViewModel::Person::From(const SFSObject& data) {
    return {
        .name = ReadOr<QString>(data, "name"),
        .profilePhotoUrl = ReadOr<QString>(data, "profilePhoto"),
        .horoscope = ReadOr(data, "horoscope", 0),
        .age = ReadOr(data, "age", 30),
        .location = ReadOr<QString>(data, "city"),
        .id = data.Get<int>("id"),
        .entranceDate = DateUtils::MillisecondToUtcTime(ReadOr<qint64>(data, "entranceDate")),
    };
}

void SetDiscoverDisplayListViewModel::ParseEvent(const BaseEvent& event) {
    const auto data = event.Get<SFSObject>("params");
    people = SFSUtils::GetArray(data.Get<SFSArray>("people"), Person::From);
    // An empty list counts as depleted even if the server's flag is false, so people must be read
    // first.
    userListDepleted = data.Get<bool>("userListDepleted") || people.empty();
}

SFSObject SetDiscoveryResultRequest::Params() const {
    return {{"discoveryId", discoveryId}, {"discoveryResult", int(discoveryResult)}};
}

void DiscoveryMatchViewModel::Parse(const SFSObject& data) {
    dbId = data.Get<int>("id");
    profilePhoto = data.Get<QString>("profilePhoto");
}

}  // namespace tessel
