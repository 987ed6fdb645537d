#pragma once

#include "app/vocabulary/Games.h"
#include "platform/system/Event.h"

namespace tessel {

class CreateRoomErrorViewModel;
class CustomLeaveRoomFailedViewModel;
class RoomChangeViewModel;
class RoomGroupSubscriptionViewModel;
class SFSError;

/// Carries the player into and out of game rooms. A table closes only once the server has moved the player back to
/// the lobby's group, and the reason is told then. One exists from the start, so that offline tables can be left too.
class GameRoomController : public Tracked {
public:
    NESTED_ENUM(LEAVE_GAME_REASONS, MANUAL, SLACK, KICK, CREATOR_LEAVED_ROOM, PLAYER_NOT_FOUND_IN_ROOM,
                INSUFFICIENT_CHIP);

    GameRoomController();
    void Dispose() { listening.Clear(); }

    /// That of the game room joined last.
    ROOM_TYPE RoomType() const { return roomType; }
    void SetRoomType(ROOM_TYPE value) { roomType = value; }

    void LeaveGame(bool displaySurePopup, bool checkIsPlaying);
    /// Opens the screen that follows a table.
    void CloseGame();
    void LeaveGameOkBtnClicked() { CloseGame(); }
    void LeaveOnlineGameOkBtnClicked(bool checkIsPlaying);
    void NotEnoughChip();
    /// Leaves offline play for the sign-in screen, asking first while a game against the bots is still on.
    void PlayOnline();

private:
    template <LEAVE_GAME_REASONS reason>
    void Remember() {
        leaveGameReason = reason;
    }

    QString LeaveQuestion() const;
    void ExplainLeaving();
    void OnJoinRoom(const RoomChangeViewModel& e);
    void OnJoinRoomError(const SFSError& e);
    void OnCreateRoomError(const CreateRoomErrorViewModel& e);
    void OnRoomGroupSubscribed(const RoomGroupSubscriptionViewModel& e);
    void OnLeaveRoomFailed(const CustomLeaveRoomFailedViewModel& e);
    void OnGameAlreadyStarted();
    void OnNotEnoughCoin();

    LEAVE_GAME_REASONS leaveGameReason = LEAVE_GAME_REASONS::MANUAL;
    ROOM_TYPE roomType = ROOM_TYPE::PUBLIC;
    bool isKnockoutPlayer = false;
    Subscriptions listening;
};

}  // namespace tessel
