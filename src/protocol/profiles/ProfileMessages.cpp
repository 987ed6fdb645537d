/*
 * Registers the handlers for two profile answers and fills the profile models from the server's
 * data. Parsing a profile reads the status first and goes on only for SUCCESS, then takes
 * identity, record, relation and, if present, team. The order counts, because the relation step
 * compares the id that the identity step has read. A comparison loads two such profiles. Questions
 * about blocking and friendship go to SignedIn instead of the parsed data.
 */
#include "protocol/profiles/ProfileMessages.h"

#include "app/utils/DateUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/common/SignedIn.h"

namespace tessel {
namespace {

// A profile asked for with GET_USER_PROFILE is answered under SET_USER_PROFILE, while a comparison
// uses one command both ways.
const CommandFamily profiles([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_USER_PROFILE, hub.OnSetUserProfile);
    commands.AddResponse(ServerZoneCmds::PROFILE_COMPARISON, hub.OnProfileComparison);
});

}  // namespace

// Nothing is parsed here, so status keeps its default SUCCESS although name, level and the rest
// are still empty or zero.
SetUserProfileViewModel::SetUserProfileViewModel(const TesselBuddy& buddy)
    : dbId(buddy.DbId()), photoUrl(buddy.ProfilePhoto()) {}

std::optional<qint64> SetUserProfileViewModel::TodayLeadeboardRank() const {
    // Zero stands for unranked. The guest test comes on top, so a guest's rank stays hidden even
    // if the server sent one.
    if (isGuest || todayLeadeboardRank == 0) return std::nullopt;
    return todayLeadeboardRank;
}

bool SetUserProfileViewModel::IsBlocked() const {
    return SignedIn::HasBlocked(dbId);
}

bool SetUserProfileViewModel::IsBuddy() const {
    return SignedIn::IsBuddy(dbId);
}

// The fraction is cut off, not rounded: 2 wins in 3 games give 66. The early return keeps a player
// without games from dividing by zero.
int SetUserProfileViewModel::PercentOfGames(int count) const {
    if (gamesPlayed == 0) return 0;
    const float percent = float(count) / float(gamesPlayed) * 100;
    return int(qint64(percent));
}

void SetUserProfileViewModel::Parse(const SFSObject& data) {
    // An answer without a status counts as NOT_EXIST, the opposite of the field's own default.
    status = USER_PROFILE_RESPONSE_STATUS(ReadOr(data, "status", int(USER_PROFILE_RESPONSE_STATUS::NOT_EXIST)));
    if (status != USER_PROFILE_RESPONSE_STATUS::SUCCESS) return;
    ParseIdentity(data);
    ParseRecord(data);
    ParseRelation(data);
    // Without "tid" teamId is left alone, so in a fresh object HasTeam() is false and teamRole
    // must not be read.
    if (data.ContainsKey("tid")) ParseTeam(data);
}

void SetUserProfileViewModel::ParseIdentity(const SFSObject& data) {
    dbId = ReadOr(data, "dbId", 0);
    name = ReadOr(data, "name", "N/A");
    photoUrl = ReadOr<QString>(data, "profilePhoto");
    displayBadge = SignedIn::ProfileBadgeUrl(ReadOr(data, "f", -1));
    level = ReadOr(data, "level", 1);
    horoscope = ReadOr(data, "horoscope", 1);
    age = ReadOr(data, "age", 30);
    location = ReadOr<QString>(data, "location");
    isGuest = ReadOr(data, "isGuest", false);
    entranceDate = DateUtils::MillisecondToUtcTime(ReadOr<qint64>(data, "entranceDate"));
    muted = ReadOr<qint64>(data, "muted");
}

void SetUserProfileViewModel::ParseRecord(const SFSObject& data) {
    chip = ReadOr<qint64>(data, "chip");
    dailyCoin = ReadOr<qint64>(data, "dailyChip");
    // Falls back to the chips read just above, so chip has to be read first: with 5000 chips and
    // no maximum sent, this becomes 5000.
    biggestAmount = ReadOr(data, "maxChipAmount", chip);
    tesselMoney = ReadOr<qint64>(data, "tesselMoney");
    todayLeadeboardRank = ReadOr<qint64>(data, "dailyRank");
    gamesPlayed = ReadOr(data, "totalPlayed", 0);
    gamesWon = ReadOr(data, "victory", 0);
    gamesCompleted = ReadOr(data, "gamesCompleted", 0);
    totalJackpot = ReadOr(data, "totalJackpot", 0);
    favoriteGame = ReadOr(data, "favoriteGame", 1);
    lastGames = ReadOr<std::vector<bool>>(data, "lastGames");
}

void SetUserProfileViewModel::ParseRelation(const SFSObject& data) {
    isItMe = dbId == SignedIn::DbId();
    // A missing key counts as a request already sent, although the field starts out as false.
    isFriendRequestSent = ReadOr(data, "isFriendRequestSent", true);
    // Both -1 and 0 mean no request, since IsFriendRequestReceived() tests for an id above zero.
    buddyRequestId = ReadOr(data, "friendRequestNotificationId", -1);
    isTeamInviteSent = ReadOr(data, "tis", false);
}

void SetUserProfileViewModel::ParseTeam(const SFSObject& data) {
    teamId = ReadOr(data, "tid", 0);
    teamRole = TEAM_ROLE(ReadOr(data, "r", int(TEAM_ROLE::NOT_MEMBER)));
    teamName = ReadOr<QString>(data, "t");
    teamLogo = ReadOr<QString>(data, "tl");
    collectedCup = ReadOr(data, "c", 0);
}

void GetProfileComparisonResponse::Parse(const SFSObject& data) {
    // Each half has its own status, so one can be SUCCESS while the other is not.
    my.Load(data.Get<SFSObject>("my"));
    other.Load(data.Get<SFSObject>("other"));
}

}  // namespace tessel
