/*
 * Reads the groups of tables on offer and the table designs. The public and private groups first
 * let the base class read the stake, game and other common fields, then add their own limits.
 * Designs come either from a server object or from GetLocal.
 */
#include "protocol/settings/RoomProperties.h"

#include "app/config/GameConfigs.h"
#include "net/SFSUtils.h"

namespace tessel {

void BaseRoomPropertiesViewModel::Parse(const SFSObject& data) {
    gameGroupId = ReadOr(data, "gameGroupId", "");
    betAmount = ReadOr(data, "betAmount", 0);
    gameType = GAME_TYPES(ReadOr(data, "gameType", int(GAME_TYPES::SOLO)));
    jackpot = ReadOr(data, "jackpot", 0);
    gameFinishType = GAME_FINISH_TYPE(ReadOr(data, "finishType", 0));
    voiceChat = ReadOr(data, "voiceChat", false);
    teamCup = ReadOr(data, "teamCup", 0);
}

void PublicRoomPropertiesViewModel::Parse(const SFSObject& data) {
    BaseRoomPropertiesViewModel::Parse(data);
    // The key is spelled differently from the field and has to match the message.
    entranceCoin = ReadOr(data, "enteranceCoin", 0);
    maxScore = ReadOr(data, "finishMax", 0);
    minScore = ReadOr(data, "finishMin", 0);
    roundCount = ReadOr(data, "roundCount", 0);
}

void PrivateRoomPropertiesViewModel::Parse(const SFSObject& data) {
    BaseRoomPropertiesViewModel::Parse(data);
    // The score limits are a required key, while the round counts below may be missing.
    finishScores = SFSUtils::GetArray(data.Require<SFSArray>("finishPoints"), [](const SFSObject& limits) {
        return FinishScore{ReadOr(limits, "min", 0), ReadOr(limits, "max", 0)};
    });
    roundCounts = ReadOr<std::vector<int>>(data, "roundCounts");
}

// Skips Parse, so both addresses stay empty. Parse never touches isLocal, which therefore remains
// false for designs read from the server.
TableImageViewModel TableImageViewModel::GetLocal() {
    TableImageViewModel design;
    design.isLocal = true;
    return design;
}

void TableImageViewModel::Parse(const SFSObject& data) {
    assetUrl = GameConfigs::CombineBaseUrl(data.Get<QString>("assetUrl"));
    highlightUrl = GameConfigs::CombineBaseUrl(data.Get<QString>("highlightUrl"));
}

}  // namespace tessel
