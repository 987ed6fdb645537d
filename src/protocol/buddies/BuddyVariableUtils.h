#pragma once

#include "net/UserVariableUtils.h"
#include "protocol/buddies/TesselBuddy.h"

/// Reads buddy variables, and tells who is a buddy and from where.
namespace tessel::BuddyVariableUtils {

/// The variable `key`, or else its "$" form, which the server keeps while the buddy is offline.
const sfs::Variable* VariableOf(const sfs::BuddyPtr& entry, const QString& key);

template <class T>
T TryToGetOrDefault(const sfs::BuddyPtr& entry, const QString& key, T defaultVal = {}) {
    return UserVariableUtils::TryToGetOrDefault<T>(VariableOf(entry, key), std::move(defaultVal));
}

bool IsFacebookBuddy(const sfs::BuddyPtr& entry);
BUDDY_SOURCES GetBuddySource(const sfs::BuddyPtr& entry);
bool IsBuddySourceMatch(const TesselBuddy& buddy, BUDDY_SOURCES withSource);
/// Whether the signed-in player's list holds that id.
bool IsBuddy(int dbId);

}  // namespace tessel::BuddyVariableUtils
