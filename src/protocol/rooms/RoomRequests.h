/*
 * Describes the requests that bring a player to a table or remove one from it, and the server's
 * refusal. Each request keeps the values it was built with; CMD() names its command and Params()
 * packs the values as its data. Those built on BaseOfGameRequest also share its Send(), which
 * raises the wait overlay and reports Path() to analytics.
 */
#pragma once

#include "app/vocabulary/Games.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/rooms/BaseOfGameRequest.h"

namespace tessel {

/// Asks for any free seat, either in a game or at one stake.
class QuickPlayRequest : public BaseOfGameRequest {
public:
    // Quick play has several starting points, so the caller names the path. It serves analytics
    // only and is not part of Params(). Without a gameType the request names no game.
    QuickPlayRequest(std::optional<GAME_TYPES> gameType, JoinPath joinPath) : gameType(gameType), joinPath(joinPath) {}
    // Leaves gameType unset, so Params() sends the groupId alone.
    QuickPlayRequest(QString groupId, JoinPath joinPath) : groupId(std::move(groupId)), joinPath(joinPath) {}
    QString CMD() const override { return ServerZoneCmds::QUICK_PLAY; }
    SFSObject Params() const override;
    JoinPath Path() const override { return joinPath; }

    QString groupId;
    std::optional<GAME_TYPES> gameType;
    JoinPath joinPath;
};

/// Opens a private table.
class CreatePrivateGameRequest : public BaseOfGameRequest {
public:
    CreatePrivateGameRequest(QString groupId, int finishScoreIndex)
        : groupId(std::move(groupId)), finishScoreIndex(finishScoreIndex) {}
    QString CMD() const override { return ServerZoneCmds::CREATE_DYNAMIC_PRIVATE_GAME; }
    SFSObject Params() const override { return {{"groupId", groupId}, {"finishScoreIndex", finishScoreIndex}}; }
    JoinPath Path() const override { return JoinPath::create_private_game; }

    QString groupId;
    int finishScoreIndex;
};

/// Joins the table of a buddy.
class JoinFriendGameRequest : public BaseOfGameRequest {
public:
    explicit JoinFriendGameRequest(int gameRoomId) : gameRoomId(gameRoomId) {}
    QString CMD() const override { return ServerZoneCmds::JOIN_GAME; }
    SFSObject Params() const override { return {{"gameRoomId", gameRoomId}}; }
    JoinPath Path() const override { return JoinPath::join_buddy; }

    int gameRoomId;
};

/// Returns to the player's own unfinished table.
class ReconnectGameRequest : public BaseOfGameRequest {
public:
    explicit ReconnectGameRequest(int gameRoomId) : gameRoomId(gameRoomId) {}
    QString CMD() const override { return ServerZoneCmds::RECONNECT_GAME; }
    SFSObject Params() const override { return {{"gameRoomId", gameRoomId}}; }
    // With none, Send() skips the analytics report, so a return to a running table is not counted
    // as a new join. The wait overlay still comes up.
    JoinPath Path() const override { return JoinPath::none; }

    int gameRoomId;
};

/// Removes another player from the table, by database id.
class KickUserInGameRequest : public AbstractSFSZoneRequest {
public:
    // Built straight on AbstractSFSZoneRequest: the sender enters no room, so there is no overlay
    // to raise and no join to report.
    explicit KickUserInGameRequest(int userId) : userId(userId) {}
    QString CMD() const override { return ServerZoneCmds::KICK_USER_FROM_GAME_ROOM; }
    SFSObject Params() const override { return {{"userId", userId}}; }

    int userId;
};

/// The server refused a table request.
class FailGameRequestResponse : public ServerResponse {
public:
    // The server's text, or "unknown" when it sends none.
    QString errorMessage;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
