#pragma once

#include <limits>

#include "table/config/ITurnBasedGameConfig.h"

namespace tessel {

/// A table against the device's bots: the player has seat 1 and all the time in the world.
class OfflineTurnBasedGameConfig : public virtual ITurnBasedGameConfig {
public:
    bool UseTimer() const override { return false; }
    int TurnTimeInterval() const override { return std::numeric_limits<int>::max(); }
    bool CheckLastPlayableTime() const override { return false; }
    bool SlackPunishmentActive() const override { return false; }
    sfs::UserPtr GetUser(int playerId) const override { return nullptr; }
    bool BlurredOnMatching() const override { return false; }
    bool IsPlaying() const override { return true; }
    int MyPlayerId() const override { return 1; }
    int RoomCreatorId() const override { return -1; }
    bool SetPlayersOnNewGame() const override { return true; }
    GAME_FINISH_TYPE GameFinishType() const override { return GAME_FINISH_TYPE::SCORE; }
    ROOM_TYPE RoomType() const override { return ROOM_TYPE::PUBLIC; }
    int RoundCount() const override { return 0; }
    int FinishMax() const override;
    int FinishMin() const override;
    int JackpotWinTrickCount() const override { return std::numeric_limits<int>::max(); }
    bool IsPotAvailable() const override { return false; }
    int StartRoundDelayTime() const override { return 0; }
};

/// A scripted table: like an offline one, but of one round and with the player's own profile on seat 1.
class TutorialTurnBasedGameConfig : public OfflineTurnBasedGameConfig {
public:
    sfs::UserPtr GetUser(int playerId) const override;
    GAME_FINISH_TYPE GameFinishType() const override { return GAME_FINISH_TYPE::ROUND; }
    int RoundCount() const override { return 1; }
};

/// The Batak timings of a table that runs on the device.
template <class Base>
class LocalBatakGameConfig : public Base, public IBatakGameConfig {
public:
    int TurnTimeInterval() const override { return 10'000; }
    int DigInDelayTime() const override { return 3500; }
    int SwapCardAnimTime() const override { return 400; }
    int SwapCardConstantTime() const override { return 3000; }
};

using OfflineBatakGameConfig = LocalBatakGameConfig<OfflineTurnBasedGameConfig>;
using OfflineOkeyGameConfig = OfflineTurnBasedGameConfig;
using OfflinePistiGameConfig = OfflineTurnBasedGameConfig;
using TutorialBatakGameConfig = LocalBatakGameConfig<TutorialTurnBasedGameConfig>;
using TutorialOkeyGameConfig = TutorialTurnBasedGameConfig;
using TutorialPistiGameConfig = TutorialTurnBasedGameConfig;

}  // namespace tessel
