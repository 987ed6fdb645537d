/*
 * Reads the rules, prices and rewards of teams with the player's own counters, and works out
 * remaining times and logo ids from them. Parse takes the active flag first and goes on to the
 * rules, the lists and the nested "u" object only when teams are on. Remaining times are measured
 * against the server's clock at each call, so no timer has to keep them current.
 */
#include "protocol/teams/TeamConfigViewModel.h"

#include "app/localization/Localization.h"
#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

TeamAvatarModel TeamAvatarModel::From(const SFSObject& data) {
    return {.avatarId = data.Get<int>("i"), .avatarUrl = data.Get<QString>("u")};
}

TeamEventReward TeamEventReward::From(const SFSObject& data) {
    return {{ProductItem::ToList(data.Get<SFSArray>("r"))}, data.Get<int>("p")};
}

// The inner braces fill the base's rewards, then id and the cup count follow in the order of
// declaration. Both are ints, so the compiler would not notice a swap.
TeamEventChestReward TeamEventChestReward::From(const SFSObject& data) {
    return {{ProductItem::ToList(data.Get<SFSArray>("r"))}, data.Get<int>("i"), data.Get<int>("c")};
}

QString TeamConfigViewModel::CupName() const {
    return Localization::GetText("TEAM_EVENTS.CUP_NAME");
}

qint64 TeamConfigViewModel::CupRemainingTime() const {
    return cupFinishDate - SignedIn::ServerTime();
}

// Without an earlier request aidFinishTime is 0, which makes this far below zero and the request
// available. At exactly 0 the player still waits.
qint64 TeamConfigViewModel::AidRequestRemainingTime() const {
    return aidFinishTime - SignedIn::ServerTime();
}

int TeamConfigViewModel::GetIdFromUrl(const QString& url) const {
    // The whole address must match; among equal ones the first logo wins.
    const auto logo = std::ranges::find(teamAvatars, url, &TeamAvatarModel::avatarUrl);
    if (logo != teamAvatars.end()) return logo->avatarId;
    return teamAvatars.empty() ? 0 : teamAvatars.front().avatarId;
}

void TeamConfigViewModel::Parse(const SFSObject& data) {
    isTeamActive = data.Get<bool>("i");
    // The fields below keep their earlier values. In a fresh object capacity is then 0, not the 30
    // that ParseRules falls back to.
    if (!isTeamActive) return;
    ParseRules(data);
    ParseLists(data);
    ParseOwnCounters(data.Get<SFSObject>("u"));
}

void TeamConfigViewModel::ParseRules(const SFSObject& data) {
    capacity = ReadOr(data, "c", 30);
    coLeaderCount = ReadOr(data, "cc", 1);
    teamCreateFee = ProductItem(data.Get<SFSObject>("f"));
    aidSenderBonus = ProductItem(data.Get<SFSObject>("as"));
    aidReceiverItem = ProductItem(data.Get<SFSObject>("ar"));
    minAvailableLevel = ReadOr(data, "r", 0);
    isSendAidActive = data.Get<bool>("s");
    aidSendInterval = data.Get<qint64>("ai");
    aidCapacity = data.Get<int>("ac");
    cupAsset = ReadOr(data, "ca", "RESOURCE_Team/DefaultTeamEventCupIcon");
    cupFinishDate = data.Get<qint64>("cfd");
    teamChestMinContributionCount = ReadOr(data, "tcprm", 0);
}

void TeamConfigViewModel::ParseLists(const SFSObject& data) {
    // A list that the server leaves out becomes empty.
    teamAvatars = SFSUtils::GetArray(ReadOr<SFSArray>(data, "a"), TeamAvatarModel::From);
    teamChestProgressRewards = SFSUtils::GetArray(ReadOr<SFSArray>(data, "tcr"), TeamEventChestReward::From);
    // "tcpr" holds the prizes by place, while "tcr" above holds the chests of the ladder.
    teamChestRankingRewards = SFSUtils::GetArray(ReadOr<SFSArray>(data, "tcpr"), TeamEventReward::From);
    teamBattleRewards = SFSUtils::GetArray(ReadOr<SFSArray>(data, "tbr"), TeamEventReward::From);
}

void TeamConfigViewModel::ParseOwnCounters(const SFSObject& user) {
    aidFinishTime = user.Get<qint64>("af");
    notificationCount = ReadOr(user, "n", 0);
    // In this nested object "cc" lists claimed chests; in the outer one it is the number of
    // co-leaders.
    userTeamEventChestClaimedIds = ReadOr<std::vector<int>>(user, "cc");
}

}  // namespace tessel
