#pragma once

#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// A logo that a team may pick.
struct TeamAvatarModel {
    static TeamAvatarModel From(const SFSObject& data);
    SFSObject toSFSObject() const { return {{"i", avatarId}, {"u", avatarUrl}}; }

    int avatarId = 0;
    QString avatarUrl;
};

/// What a team event pays.
struct BaseOfTeamEventReward {
    std::vector<ProductItem> rewards;
};

/// The prize for a place, counted from 1.
struct TeamEventReward : BaseOfTeamEventReward {
    static TeamEventReward From(const SFSObject& data);

    int rank = 0;
};

/// One chest of the ladder. Ids count from 1.
struct TeamEventChestReward : BaseOfTeamEventReward {
    static TeamEventChestReward From(const SFSObject& data);

    int id = 0;
    /// The cups that the team needs to open it.
    int teamEventItemToCollect = 0;
};

/// The rules and prices of teams, with the player's own team counters. Only the account's copy is kept: a pushed one
/// just refreshes the screens or switches the feature off.
class TeamConfigViewModel : public ServerResponse {
public:
    QString CupName() const;
    /// Milliseconds; zero or less once the period is over.
    qint64 CupRemainingTime() const;
    bool IsTeamEventsActive() const { return isTeamActive && CupRemainingTime() > 0; }
    qint64 AidRequestRemainingTime() const;
    bool IsAidRequestAvailable() const { return AidRequestRemainingTime() < 0; }
    /// The logo with that address, else the first one, else 0.
    int GetIdFromUrl(const QString& url) const;

    bool isTeamActive = false;
    int capacity = 0;
    int coLeaderCount = 0;
    ProductItem teamCreateFee;
    ProductItem aidSenderBonus;
    ProductItem aidReceiverItem;
    int minAvailableLevel = 0;
    bool isSendAidActive = false;
    qint64 aidSendInterval = 0;
    int aidCapacity = 0;
    QString cupAsset;
    qint64 cupFinishDate = 0;
    int teamChestMinContributionCount = 0;
    std::vector<TeamAvatarModel> teamAvatars;
    std::vector<TeamEventChestReward> teamChestProgressRewards;
    std::vector<TeamEventReward> teamChestRankingRewards;
    std::vector<TeamEventReward> teamBattleRewards;

    qint64 aidFinishTime = 0;
    int notificationCount = 0;
    std::vector<int> userTeamEventChestClaimedIds;

private:
    void Parse(const SFSObject& data) override;
    void ParseRules(const SFSObject& data);
    void ParseLists(const SFSObject& data);
    void ParseOwnCounters(const SFSObject& user);
};

}  // namespace tessel
