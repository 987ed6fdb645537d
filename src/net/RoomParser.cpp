/*
 * Answers questions about a SmartFox room: who is in it, whether the local account created it, its
 * amounts as display text, and its horse race configuration. The static methods start from
 * EngineSmartFoxManager::LastJoinedRoom, which is null without a client.
 */
#include "net/RoomParser.h"

#include "app/GameManager.h"
#include "app/utils/StringUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/horse_race/HorseRaceMessages.h"

namespace tessel {

// The parser may wrap a null room, so methods that touch the room must check it, as
// HorseRaceConfig does.
RoomParser RoomParser::MyCurrentRoomParser() {
    return RoomParser(EngineSmartFoxManager::LastJoinedRoom());
}

std::vector<sfs::UserPtr> RoomParser::MyCurrentRoomUserList() {
    const sfs::RoomPtr joined = EngineSmartFoxManager::LastJoinedRoom();
    // Without a room callers get an empty list, which also makes the player count 0.
    return joined ? joined->UserList() : std::vector<sfs::UserPtr>();
}

std::vector<sfs::UserPtr> RoomParser::MyCurrentRoomPlayerList() {
    const sfs::RoomPtr joined = EngineSmartFoxManager::LastJoinedRoom();
    return joined ? joined->PlayerList() : std::vector<sfs::UserPtr>();
}

std::vector<sfs::UserPtr> RoomParser::MyCurrentRoomSpectatorList() {
    const sfs::RoomPtr joined = EngineSmartFoxManager::LastJoinedRoom();
    return joined ? joined->SpectatorList() : std::vector<sfs::UserPtr>();
}

int RoomParser::GetMyCurrentRoomPlayerListCount() {
    return int(MyCurrentRoomPlayerList().size());
}

bool RoomParser::IsMyRoomCreator() const {
    // Without an account the answer is false.
    return GameManager::Account() && CreatorId() == GameManager::Account()->DbId();
}

QString RoomParser::BetAmountFormatted() const {
    return StringUtils::ToDotNumber(BetAmount());
}

QString RoomParser::PunishmentAmountFormatted() const {
    return StringUtils::ToDotNumber(PunishmentAmount());
}

std::shared_ptr<HorseRaceConfigViewModel> RoomParser::HorseRaceConfig() const {
    if (!room) return nullptr;
    const auto config = UserVariableUtils::TryToGet<SFSObject>(room->GetVariable(RoomVariableNames::HORSE_RACE_CONFIG));
    // Null also when the room has no such variable.
    return config ? MakeResponse<HorseRaceConfigViewModel>(*config) : nullptr;
}

}  // namespace tessel
