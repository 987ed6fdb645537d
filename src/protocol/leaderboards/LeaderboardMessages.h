#pragma once

#include <QDateTime>

#include "app/vocabulary/Games.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"
#include "protocol/products/PrizeRecords.h"

namespace tessel {

/// Asks for a page of a ranking.
class GetLeaderBoardRequest : public AbstractSFSZoneRequest {
public:
    GetLeaderBoardRequest(LEADERBOARD_TYPES type, int page, int pageSize)
        : type(type), page(page), pageSize(pageSize) {}
    QString CMD() const override { return ServerZoneCmds::GET_LEADER_BOARD; }
    SFSObject Params() const override { return {{"type", int(type)}, {"page", page}, {"pageSize", pageSize}}; }

    LEADERBOARD_TYPES type;
    int page;
    int pageSize;
};

/// One row of a ranking.
class LeaderboardPerson : public ServerResponse {
public:
    qint64 chip = 0;
    int dbId = 0;
    QString profilePhoto;
    QString name;
    int level = 0;
    /// 0 when not ranked.
    int rank = 0;
    QString displayBadge;

private:
    void Parse(const SFSObject& data) override;
};

/// A page of a ranking, with the player's own row and the prizes.
class SetLeaderBoardViewModel : public ServerResponse {
public:
    /// Milliseconds left in the board's period.
    qint64 remainingTime = 0;
    /// Local time; invalid when the server named none.
    QDateTime date;
    LEADERBOARD_TYPES leaderBoardType = LEADERBOARD_TYPES::DAILY;
    std::vector<LeaderboardPerson> people;
    LeaderboardPerson my;
    /// First place first.
    std::vector<LeaderboardRewardViewModel> rewards;
    /// False exactly when the own row was appended after the page.
    bool iAmInList = false;

private:
    void Parse(const SFSObject& data) override;
    void AppendOwnRowIfMissing();
};

}  // namespace tessel
