/*
 * Looks up buddy variables and sorts buddies by where they come from, with the signed-in account
 * as the authority on friendships.
 */
#include "protocol/buddies/BuddyVariableUtils.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel::BuddyVariableUtils {

const sfs::Variable* VariableOf(const sfs::BuddyPtr& entry, const QString& key) {
    if (!entry) return nullptr;
    const sfs::Variable* variable = entry->GetVariable(key);
    return variable ? variable : entry->GetVariable('$' + key);
}

bool IsFacebookBuddy(const sfs::BuddyPtr& entry) {
    const auto account = GameManager::Account();
    // The entry's name is what is matched against the account's Facebook ids. A null entry or a
    // missing account gives false, which GetBuddySource then turns into GAME.
    return entry && account && account->FBBuddiesIDs().contains(entry->Name());
}

BUDDY_SOURCES GetBuddySource(const sfs::BuddyPtr& entry) {
    return IsFacebookBuddy(entry) ? BUDDY_SOURCES::FACEBOOK : BUDDY_SOURCES::GAME;
}

bool IsBuddySourceMatch(const TesselBuddy& buddy, BUDDY_SOURCES withSource) {
    // GAME accepts whatever is not FACEBOOK, so a buddy passes exactly one of these two filters.
    switch (withSource) {
        case BUDDY_SOURCES::FACEBOOK: return buddy.Source() == BUDDY_SOURCES::FACEBOOK;
        case BUDDY_SOURCES::GAME: return buddy.Source() != BUDDY_SOURCES::FACEBOOK;
        case BUDDY_SOURCES::MATCHES: return false;
        default: return true;
    }
}

bool IsBuddy(int dbId) {
    const auto account = GameManager::Account();
    return account && account->GetBuddy(dbId);
}

}  // namespace tessel::BuddyVariableUtils
