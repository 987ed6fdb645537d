/*
 * Fills the player's knockout entry in one pass from the object it is given, with a fallback for
 * numbers that are missing and the buy-health date turned into a remaining time.
 */
#include "protocol/account/KnockOutUserVariables.h"

#include "app/vocabulary/VariableNames.h"
#include "net/SFSUtils.h"
#include "protocol/settings/ServerClock.h"

namespace tessel {

// A missing multiplier becomes 0, the value BetAmount tests for before it divides.
KnockOutUserVariables::KnockOutUserVariables(const SFSObject& data)
    : knockoutIndex(ReadOr(data, UserVariableNames::KNOCKOUT_INDEX, 0)),
      betIndex(ReadOr(data, UserVariableNames::KNOCKOUT_BET_INDEX, 0)),
      rewardMultiplier(ReadOr(data, UserVariableNames::REWARD_MULTIPLIER, 0)),
      rewardAmount(ReadOr<qint64>(data, UserVariableNames::REWARD_AMOUNT)),
      healthCount(ReadOr(data, UserVariableNames::HEALTH_COUNT, 0)),
      maxHealthCount(ReadOr(data, UserVariableNames::MAX_HEALTH_COUNT, 0)),
      stageCount(ReadOr(data, UserVariableNames::STAGE_COUNT, 0)),
      buyHealthUntil(ServerClock::RemainingUntil(ReadOr<qint64>(data, UserVariableNames::BUY_HEALTH_DATE))) {}

}  // namespace tessel
