#pragma once

#include "net/BaseRequestByGameStatus.h"
#include "net/ServerGameCmds.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// Plays a card or discards a tile.
class PlayCardRequest : public BaseRequestByGameStatus {
public:
    explicit PlayCardRequest(int cardId) : cardId(cardId) {}
    QString CMD() const override { return ServerGameCmds::PLAY_CARD; }
    SFSObject Params() const override { return BaseRequestByGameStatus::Params().Put("cardId", cardId); }

    int cardId;
};

/// The table's creator starts the game.
class StartGameRequest : public AbstractSFSGameRequest {
public:
    QString CMD() const override { return ServerGameCmds::START_GAME_REQUEST; }
};

/// Takes the seat again after a missed turn.
class SitBackRequest : public AbstractSFSGameRequest {
public:
    QString CMD() const override { return ServerGameCmds::SIT_BACK; }
};

/// Asks to leave. The server refuses when it disagrees on whether a game is running.
class CustomLeaveGameRequest : public AbstractSFSZoneRequest {
public:
    explicit CustomLeaveGameRequest(bool isPlaying) : isPlaying(isPlaying) {}
    QString CMD() const override { return ServerZoneCmds::CUSTOM_LEAVE_ROOM; }
    SFSObject Params() const override { return {{"isPlaying", isPlaying}}; }

    bool isPlaying;
};

/// Sends a gift. The sender sees it at once, as if the server had announced it.
class SendGiftRequest : public AbstractSFSGameRequest {
public:
    SendGiftRequest(int senderPlayerId, std::vector<int> toPlayers, int giftId)
        : senderPlayerId(senderPlayerId), toPlayers(std::move(toPlayers)), giftId(giftId) {}
    QString CMD() const override { return ServerGameCmds::SEND_GIFT; }
    SFSObject Params() const override;

    int senderPlayerId;
    std::vector<int> toPlayers;
    int giftId;

private:
    void FireObserverToSend() override;
};

}  // namespace tessel
