#pragma once

#include "net/ServerResponse.h"

// What happens at a table besides the play itself.
namespace tessel {

class SendGiftRequest;

/// The table is being prepared for a game.
class PrepareGameRoomViewModel : public ServerResponse {};
/// A new game starts.
class StartGameViewModel : public ServerResponse {};
/// The player was stood up from the seat.
class UpFromSitViewModel : public ServerResponse {};
/// The player sat back.
class SitBackViewModel : public ServerResponse {};
/// The player missed too many turns and is removed.
class SlackInGameViewModel : public ServerResponse {};

/// The countdown before a game.
class StartingGameViewModel : public ServerResponse {
public:
    StartingGameViewModel() = default;
    explicit StartingGameViewModel(int timeLeft) : timeLeft(timeLeft) {}

    int timeLeft = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The player missed a turn.
class AddSlackViewModel : public ServerResponse {
public:
    int RemainingSlackCount() const { return maxSlack - slackCount; }

    bool canSitBack = false;
    int slackCount = 0;
    int maxSlack = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat broke the pot.
class BreakPotViewModel : public ServerResponse {
public:
    BreakPotViewModel() = default;
    explicit BreakPotViewModel(int playerId) : playerId(playerId) {}

    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

NAMED_ENUM(LeaveRoomFailedReasons, ALREADY_LEAVED = 1, IS_PLAYING_NOT_MATCH = 2);

/// The server did not let the player leave.
class CustomLeaveRoomFailedViewModel : public ServerResponse {
public:
    LeaveRoomFailedReasons reason{};

private:
    void Parse(const SFSObject& data) override;
};

/// A seat sent a gift to other seats.
class SendGiftViewModel : public ServerResponse {
public:
    SendGiftViewModel() = default;
    explicit SendGiftViewModel(const SendGiftRequest& request);

    int senderPlayerId = 0;
    std::vector<int> toPlayers;
    int giftId = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
