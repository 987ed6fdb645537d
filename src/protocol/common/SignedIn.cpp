/*
 * Answers questions about the signed-in player by forwarding them to the account, buddy, clock and
 * badge code. Nothing is cached here, so an answer can change from one call to the next. The
 * account is fetched once per question and tested before use, since it can be null.
 */
#include "protocol/common/SignedIn.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BlockStatus.h"
#include "protocol/buddies/BuddyVariableUtils.h"
#include "protocol/settings/BadgeData.h"
#include "protocol/settings/ServerClock.h"
#include "protocol/teams/TeamViewModel.h"

namespace tessel::SignedIn {

int DbId() {
    const auto account = GameManager::Account();
    return account ? account->DbId() : -1;
}

int TeamId() {
    const auto account = GameManager::Account();
    return account ? account->Team().TeamId() : 0;
}

TEAM_ROLE TeamRole() {
    const auto account = GameManager::Account();
    return account ? account->Team().TeamRole() : TEAM_ROLE::NOT_MEMBER;
}

BLOCK_STATUS BlockStatusOf(int dbId) {
    const auto account = GameManager::Account();
    return account ? account->GetUserBlockStatus(dbId) : BLOCK_STATUS::UNBLOCK;
}

bool HasBlocked(int dbId) {
    // Without an account this tests UNBLOCK, the fallback of BlockStatusOf.
    return BlockStatus::IsBlocked(BlockStatusOf(dbId));
}

bool IsBuddy(int dbId) {
    return BuddyVariableUtils::IsBuddy(dbId);
}

qint64 ServerTime() {
    return ServerClock::Now();
}

QString ProfileBadgeUrl(int badgeId) {
    return BadgeData::Find(badgeId).ProfileBadgeUrl();
}

}  // namespace tessel::SignedIn
