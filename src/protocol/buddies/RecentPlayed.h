#pragma once

#include <QDateTime>

#include "app/vocabulary/Games.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// Someone the player lately shared a table with.
struct RecentPlayedPlayer {
    static RecentPlayedPlayer From(const SFSObject& data);

    int userId = 0;
    GAME_TYPES gameType{};
    /// UTC.
    QDateTime endDate;
    QString firstName;
    QString profilePhoto;
    qint64 chip = 0;
    bool isBuddyRequestAlreadySend = false;
    int level = 0;
    QString displayBadge;
};

/// Asks for the recently met players.
class RecentPlayedRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_RECENT_PLAYED; }
};

/// The recently met players, in the server's order.
class RecentPlayedViewModel : public ServerResponse {
public:
    std::vector<RecentPlayedPlayer> players;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
