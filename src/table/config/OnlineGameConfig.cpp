/*
 * Answers an online table's questions afresh on each call, so a change of room or settings shows
 * at the next question. The seats' users, the finish rules and the room's state come from the
 * joined room, the player's own id from the account, and the timings and the slack punishment from
 * the server's settings through TableSettings. The Batak, Okey and Pisti classes each read their
 * own part of those settings.
 */
#include "table/config/OnlineGameConfig.h"

#include "app/GameManager.h"
#include "net/RoomParser.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/GameTableSettingsViewModel.h"

namespace tessel {

const GameTableSettingsViewModel& OnlineTurnBasedGameConfig::TableSettings() {
    // Static because a reference to it is returned. Until the server's settings arrive, callers
    // read zeros from it, such as a turn time of 0, and need no null test.
    static const GameTableSettingsViewModel none;
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->GameTableSettings() : none;
}

// Searches the room's user list on each call. The first match wins, and an id that no user carries
// gives null, so callers must test the result.
sfs::UserPtr OnlineTurnBasedGameConfig::GetUser(int playerId) const {
    for (const sfs::UserPtr& user : RoomParser::MyCurrentRoomUserList()) {
        if (user->PlayerId() == playerId) return user;
    }
    return nullptr;
}

bool OnlineTurnBasedGameConfig::SlackPunishmentActive() const {
    return TableSettings().SlackPunishmentActive();
}

int OnlineTurnBasedGameConfig::MyPlayerId() const {
    return AccountViewModel::MyPlayerId();
}

bool OnlineTurnBasedGameConfig::BlurredOnMatching() const {
    return RoomParser::MyCurrentRoomParser().BlurredOnMatching();
}

bool OnlineTurnBasedGameConfig::IsPlaying() const {
    return RoomParser::MyCurrentRoomParser().IsPlaying();
}

int OnlineTurnBasedGameConfig::RoomCreatorId() const {
    return RoomParser::MyCurrentRoomParser().CreatorId();
}

GAME_FINISH_TYPE OnlineTurnBasedGameConfig::GameFinishType() const {
    return RoomParser::MyCurrentRoomParser().GameFinishType();
}

ROOM_TYPE OnlineTurnBasedGameConfig::RoomType() const {
    return RoomParser::MyCurrentRoomParser().RoomType();
}

int OnlineTurnBasedGameConfig::RoundCount() const {
    return RoomParser::MyCurrentRoomParser().RoundCount();
}

int OnlineTurnBasedGameConfig::FinishMax() const {
    return RoomParser::MyCurrentRoomParser().FinishMax();
}

int OnlineTurnBasedGameConfig::FinishMin() const {
    return RoomParser::MyCurrentRoomParser().FinishMin();
}

int OnlineTurnBasedGameConfig::JackpotWinTrickCount() const {
    return RoomParser::MyCurrentRoomParser().JackpotWinTrickCount();
}

int OnlineBatakGameConfig::TurnTimeInterval() const {
    return TableSettings().BatakTableSettings().TurnTimeInterval();
}

int OnlineBatakGameConfig::StartRoundDelayTime() const {
    return TableSettings().BatakTableSettings().StartRoundDelayTime();
}

int OnlineBatakGameConfig::DigInDelayTime() const {
    return TableSettings().BatakTableSettings().DigInDelayTime();
}

// The server's SwapCardDelayTime is the time per card here and, through SwapCardConstantTime, the
// fixed part as well, so a change to this getter moves both.
int OnlineBatakGameConfig::SwapCardAnimTime() const {
    return TableSettings().BatakTableSettings().SwapCardDelayTime();
}

int OnlineOkeyGameConfig::TurnTimeInterval() const {
    return TableSettings().OkeyTableSettings().TurnTimeInterval();
}

int OnlineOkeyGameConfig::StartRoundDelayTime() const {
    return TableSettings().OkeyTableSettings().StartRoundDelayTime();
}

int OnlinePistiGameConfig::TurnTimeInterval() const {
    return TableSettings().PistiTableSettings().TurnTimeInterval();
}

int OnlinePistiGameConfig::StartRoundDelayTime() const {
    return TableSettings().PistiTableSettings().StartRoundDelayTime();
}

}  // namespace tessel
