#pragma once

#include "app/vocabulary/Games.h"
#include "platform/sfs/Entities.h"

namespace tessel {

/// What a table asks of whoever drives it. Times are milliseconds.
class ITurnBasedGameConfig {
public:
    virtual ~ITurnBasedGameConfig() = default;

    virtual bool UseTimer() const = 0;
    virtual int TurnTimeInterval() const = 0;
    /// Whether a move is held back once its time has run out.
    virtual bool CheckLastPlayableTime() const = 0;
    virtual bool SlackPunishmentActive() const = 0;
    /// Null for an empty seat or a bot's.
    virtual sfs::UserPtr GetUser(int playerId) const = 0;
    virtual bool BlurredOnMatching() const = 0;
    virtual bool IsPlaying() const = 0;
    /// Negative for a spectator.
    virtual int MyPlayerId() const = 0;
    /// A database id, or -1.
    virtual int RoomCreatorId() const = 0;
    virtual bool SetPlayersOnNewGame() const = 0;
    virtual GAME_FINISH_TYPE GameFinishType() const = 0;
    virtual ROOM_TYPE RoomType() const = 0;
    virtual int RoundCount() const = 0;
    virtual int FinishMax() const = 0;
    virtual int FinishMin() const = 0;
    virtual int JackpotWinTrickCount() const = 0;
    virtual bool IsPotAvailable() const = 0;
    virtual int StartRoundDelayTime() const = 0;
};

/// The Batak family also times its dig-in and its card exchange.
class IBatakGameConfig : public virtual ITurnBasedGameConfig {
public:
    virtual int DigInDelayTime() const = 0;
    /// For each swapped card.
    virtual int SwapCardAnimTime() const = 0;
    virtual int SwapCardConstantTime() const = 0;
};

}  // namespace tessel
