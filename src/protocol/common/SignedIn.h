#pragma once

#include <QString>

namespace tessel {

enum class BLOCK_STATUS;
enum class TEAM_ROLE;

/// What messages ask about the signed-in player. A message may arrive before the account or the settings, so each
/// question has a neutral answer for that case.
namespace SignedIn {

/// -1 without an account.
int DbId();
/// 0 without a team.
int TeamId();
TEAM_ROLE TeamRole();
BLOCK_STATUS BlockStatusOf(int dbId);
bool HasBlocked(int dbId);
bool IsBuddy(int dbId);

/// The server's clock in epoch milliseconds; the device's until the settings arrive.
qint64 ServerTime();
/// Empty for an unknown badge.
QString ProfileBadgeUrl(int badgeId);

}  // namespace SignedIn
}  // namespace tessel
