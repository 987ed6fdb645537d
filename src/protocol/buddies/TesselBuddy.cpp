/*
 * Copies a buddy entry's variables into plain fields, which the getters then serve without
 * touching the entry. Those fields change only when Refresh runs again, whereas IsOnline asks the
 * entry itself.
 */
#include "protocol/buddies/TesselBuddy.h"

#include "app/vocabulary/VariableNames.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/system/Clock.h"
#include "protocol/buddies/BuddyVariableUtils.h"
#include "protocol/settings/BadgeData.h"

namespace tessel {

void TesselBuddy::Refresh(sfs::BuddyPtr entry) {
    using BuddyVariableUtils::TryToGetOrDefault;
    namespace Names = BuddyVariableNames;

    buddy = std::move(entry);
    // A null entry finds no variables, so the fields take the defaults given here, such as id -1
    // and level 1. Since equality compares ids alone, two such views are equal.
    dbId = TryToGetOrDefault(buddy, Names::DB_ID, -1);
    name = TryToGetOrDefault<QString>(buddy, Names::NAME);
    profilePhoto = TryToGetOrDefault<QString>(buddy, Names::PROFILE_PHOTO);
    level = TryToGetOrDefault(buddy, Names::LEVEL, 1);
    gameRoomId = TryToGetOrDefault(buddy, Names::GAME_ROOM_ID, -1);
    chip = TryToGetOrDefault<qint64>(buddy, Names::COIN);
    displayBadge = BadgeData::Find(TryToGetOrDefault(buddy, Names::DISPLAY_BADGE_ID, -1)).ProfileBadgeUrl();
    lastSeenUtc = QDateTime::fromMSecsSinceEpoch(TryToGetOrDefault(buddy, Names::LAST_SEEN, Clock::UtcMs()), Qt::UTC);
}

bool TesselBuddy::CanJoinGame() const {
    const sfs::RoomPtr room = EngineSmartFoxManager::LastJoinedRoom();
    const bool isPlayerAtTable = room && room->IsGame();
    return IsInGame() && !isPlayerAtTable;
}

BUDDY_SOURCES TesselBuddy::Source() const {
    // Refresh does not clear this cache, so the first answer outlives a change of entry.
    if (!source) source = BuddyVariableUtils::GetBuddySource(buddy);
    return *source;
}

}  // namespace tessel
