/*
 * Answers questions about a user that need more than one plain variable read, such as the seat,
 * the win rate and the two values it remembers.
 */
#include "net/UserParser.h"

#include "net/EngineSmartFoxManager.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

bool UserParser::IsPlayer(const sfs::RoomPtr& lastJoinedRoom, const sfs::UserPtr& user, bool defaultVal) {
    return lastJoinedRoom && lastJoinedRoom->IsGame() && user ? user->IsPlayer() : defaultVal;
}

bool UserParser::IsPlayerInMyRoom(const sfs::UserPtr& user, bool defaultVal) {
    return IsPlayer(EngineSmartFoxManager::LastJoinedRoom(), user, defaultVal);
}

QString UserParser::Name() const {
    // Empty means not found yet, so a later call tries again. Once found, a changed name is not
    // picked up.
    if (name.isEmpty()) name = Read(UserVariableNames::NAME, QString());
    return name;
}

int UserParser::DbId() const {
    if (dbId == -1) dbId = Read(UserVariableNames::DB_ID, -1);
    return dbId;
}

QString UserParser::DisplayBadge() const {
    return SignedIn::ProfileBadgeUrl(Read(UserVariableNames::DISPLAY_BADGE_ID, -1));
}

int UserParser::WinRate() const {
    const int played = Read(UserVariableNames::GAMES_PLAYED, 0);
    // Guards the division below. 2 wins in 3 games give 66.
    if (played == 0) return 0;
    const float percent = float(Read(UserVariableNames::GAME_WON, 0)) / float(played) * 100;
    // The counts are the server's, and a float beyond the range of an int must not be converted.
    return int(std::clamp(percent, -1e9f, 1e9f));
}

}  // namespace tessel
