#include "protocol/leaderboards/LeaderboardMessages.h"

#include "app/utils/DateUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily leaderboards([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_LEADER_BOARD, hub.OnSetLeaderBoard);
});

}  // namespace

void LeaderboardPerson::Parse(const SFSObject& data) {
    chip = ReadOr<qint64>(data, "chip");
    dbId = ReadOr(data, "dbId", 0);
    profilePhoto = ReadOr<QString>(data, "profilePhoto");
    name = ReadOr<QString>(data, "name");
    level = ReadOr(data, "level", 1);
    rank = ReadOr(data, "rank", 0);
    displayBadge = ReadOr<QString>(data, "b");
}

void SetLeaderBoardViewModel::Parse(const SFSObject& data) {
    people = SFSUtils::GetArray(data.Require<SFSArray>("people"), ParseAs<LeaderboardPerson>);
    my = ParseAs<LeaderboardPerson>(data.Get<SFSObject>("my"));
    remainingTime = ReadOr<qint64>(data, "remainingTime", 1'000'000'000);
    leaderBoardType = LEADERBOARD_TYPES(ReadOr(data, "type", 0));
    if (const auto ms = data.Find<qint64>("lastLeaderBoardDate")) date = DateUtils::MillisecondToLocalTime(*ms);

    rewards = SFSUtils::GetArray(ReadOr<SFSArray>(data, "rewards"), ParseAs<LeaderboardRewardViewModel>);
    std::ranges::stable_sort(rewards, {}, &LeaderboardRewardViewModel::Rank);
    AppendOwnRowIfMissing();
}

void SetLeaderBoardViewModel::AppendOwnRowIfMissing() {
    const bool isOnPage = std::ranges::count(people, my.dbId, &LeaderboardPerson::dbId) > 0;
    iAmInList = isOnPage || my.rank < 1;
    if (!iAmInList) people.push_back(my);
}

}  // namespace tessel
