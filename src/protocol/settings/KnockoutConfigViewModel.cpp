/*
 * Reads the tournament and decides how it stands for the current player. Parse sets the two
 * countdowns that IsActive checks, and StateByMe adds the account's level to that answer.
 */
#include "protocol/settings/KnockoutConfigViewModel.h"

#include "app/GameManager.h"
#include "net/SFSUtils.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {

// Activity is checked first, so an inactive tournament gives DEACTIVE at any level. Without an
// account the level counts as 0: a minimum of 5 then gives LEVEL_NOT_ENOUGH. A level equal to the
// minimum is enough.
KNOCKOUT_STATE KnockoutConfigViewModel::StateByMe() const {
    if (!IsActive()) return KNOCKOUT_STATE::DEACTIVE;
    const auto account = GameManager::Account();
    const int level = account ? account->Level() : 0;
    return level < minLevelRequired ? KNOCKOUT_STATE::LEVEL_NOT_ENOUGH : KNOCKOUT_STATE::READY;
}

void KnockoutConfigViewModel::Parse(const SFSObject& data) {
    knockoutId = ReadOr(data, "knockoutId", 0);
    rewardMultiplier = ReadOr(data, "rewardMultiplier", 0);
    minLevelRequired = ReadOr(data, "minLevelRequired", 5);
    gameFinishType = GAME_FINISH_TYPE(ReadOr(data, "finishType", 0));
    stageCount = ReadOr(data, "stageCount", 0);
    maxHealthCount = ReadOr(data, "defaultHealth", 0);
    gameType = GAME_TYPES(ReadOr(data, "gameType", 0));
    remainingJoinTime = ReadOr<qint64>(data, "remainingJoinTime");
    // Despite their names, these two are durations.
    remainingTime.SetRemainingTime(ReadOr<qint64>(data, "finishTime"));
    // While this countdown is above zero, IsActive stays false even if the end countdown is
    // running.
    startTime.SetRemainingTime(ReadOr<qint64>(data, "startTime"));
    knockoutBets = SFSUtils::GetArray(ReadOr<SFSArray>(data, "bets"), [](const SFSObject& bet) {
        return KnockoutBet{ReadOr<qint64>(bet, "betAmount"), ReadOr<std::vector<qint64>>(bet, "exchangeAmounts")};
    });
}

}  // namespace tessel
