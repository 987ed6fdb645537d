#pragma once

#include "table/config/ITurnBasedGameConfig.h"

namespace tessel {

class GameTableSettingsViewModel;

/// A table on the game server. It keeps nothing: each answer is read from the joined room or the game settings.
class OnlineTurnBasedGameConfig : public virtual ITurnBasedGameConfig {
public:
    /// All zero before the server has sent its settings.
    static const GameTableSettingsViewModel& TableSettings();

    bool UseTimer() const override { return true; }
    bool CheckLastPlayableTime() const override { return true; }
    bool SlackPunishmentActive() const override;
    sfs::UserPtr GetUser(int playerId) const override;
    bool BlurredOnMatching() const override;
    bool IsPlaying() const override;
    int MyPlayerId() const override;
    int RoomCreatorId() const override;
    bool SetPlayersOnNewGame() const override { return false; }
    GAME_FINISH_TYPE GameFinishType() const override;
    ROOM_TYPE RoomType() const override;
    int RoundCount() const override;
    int FinishMax() const override;
    int FinishMin() const override;
    int JackpotWinTrickCount() const override;
    bool IsPotAvailable() const override { return true; }
};

/// Batak and Spades on the game server.
class OnlineBatakGameConfig : public OnlineTurnBasedGameConfig, public IBatakGameConfig {
public:
    int TurnTimeInterval() const override;
    int StartRoundDelayTime() const override;
    int DigInDelayTime() const override;
    int SwapCardAnimTime() const override;
    /// The server has one value for both.
    int SwapCardConstantTime() const override { return SwapCardAnimTime(); }
};

/// Okey on the game server.
class OnlineOkeyGameConfig : public OnlineTurnBasedGameConfig {
public:
    int TurnTimeInterval() const override;
    int StartRoundDelayTime() const override;
};

/// Pisti on the game server.
class OnlinePistiGameConfig : public OnlineTurnBasedGameConfig {
public:
    int TurnTimeInterval() const override;
    int StartRoundDelayTime() const override;
};

}  // namespace tessel
