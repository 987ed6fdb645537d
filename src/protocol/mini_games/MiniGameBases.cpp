#include "protocol/mini_games/MiniGameBases.h"

#include "net/SFSUtils.h"

namespace tessel {

void BaseOfMiniGameConfigViewModel::Parse(const SFSObject& data) {
    configIndex = ReadOr(data, "configIndex", 0);
    isActive = ReadOr(data, "isActive", false);
}

float BaseOfMiniGameConfigViewModel::ReadBetPercentage(const SFSObject& data) {
    return ReadOr(data, "betPercentage", 0.2f);
}

void BaseOfMiniGameBetableConfigViewModel::Parse(const SFSObject& data) {
    BaseOfMiniGameConfigViewModel::Parse(data);
    betPercentage = ReadBetPercentage(data);
    betAmounts = ReadOr<std::vector<qint64>>(data, "betAmounts");
}

void BaseOfMiniGameResponseViewModel::Parse(const SFSObject& data) {
    resultCode = MINIGAME_RESULTCODE(ReadOr<short>(data, "resultCode"));
}

}  // namespace tessel
