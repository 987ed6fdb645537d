#pragma once

#include "app/vocabulary/VariableNames.h"
#include "net/SFSUtils.h"
#include "net/UserVariableUtils.h"

namespace tessel {

/// Reads a user's variables, each with its default.
class UserParser {
public:
    explicit UserParser(sfs::UserPtr user) : user(std::move(user)) {}

    /// Whether the user has a seat; the default without a user or outside a game room.
    static bool IsPlayer(const sfs::RoomPtr& lastJoinedRoom, const sfs::UserPtr& user, bool defaultVal = true);
    static bool IsPlayerInMyRoom(const sfs::UserPtr& user, bool defaultVal = true);

    /// These two keep the first value that they find.
    QString Name() const;
    int DbId() const;
    QString DbIdAsString() const { return user ? user->Name() : QString::number(dbId); }

    QString ProfilePhoto() const { return Read(UserVariableNames::PROFILE_PHOTO, QString()); }
    int Level() const { return Read(UserVariableNames::LEVEL, 1); }
    qint64 TesselMoney() const { return Read(UserVariableNames::TESSEL_MONEY, qint64(0)); }
    qint64 Chip() const { return Read(UserVariableNames::COIN, qint64(0)); }
    /// The address of the badge's picture; empty without one.
    QString DisplayBadge() const;
    /// The seat, or -1 for a spectator.
    int PlayerId() const { return user && !user->IsSpectator() ? user->PlayerId() : -1; }
    /// In whole percent, rounded down.
    int WinRate() const;

    int TeamId() const { return ReadOr(Team(), UserVariableNames::TEAM_ID, 0); }
    QString TeamName() const { return ReadOr<QString>(Team(), UserVariableNames::TEAM_NAME); }
    QString TeamLogo() const { return ReadOr<QString>(Team(), UserVariableNames::TEAM_LOGO); }
    int TeamBadgeId() const { return ReadOr(Team(), UserVariableNames::TEAM_BADGE_ID, -1); }

private:
    template <class T>
    T Read(const char* key, T defaultVal) const {
        return UserVariableUtils::TryToGetOrDefault<T>(user, key, std::move(defaultVal));
    }
    SFSObject Team() const { return Read(UserVariableNames::TEAM_OBJECT, SFSObject()); }

    sfs::UserPtr user;
    mutable int dbId = -1;
    mutable QString name;
};

}  // namespace tessel
