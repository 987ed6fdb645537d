#pragma once

#include <QDateTime>

#include "platform/sfs/Entities.h"

namespace tessel {

/// Where a buddy comes from. As a filter, NONE lets everyone through and MATCHES nobody.
NAMED_ENUM(BUDDY_SOURCES, NONE = 0, FACEBOOK = 1, GAME = 2, MATCHES = 3);

/// The app's view of one entry of the buddy list. Two views of one person are equal.
class TesselBuddy {
public:
    /// The entry may be null.
    explicit TesselBuddy(sfs::BuddyPtr entry) { Refresh(std::move(entry)); }
    void Refresh(sfs::BuddyPtr entry);

    int DbId() const { return dbId; }
    const QString& Name() const { return name; }
    const QString& ProfilePhoto() const { return profilePhoto; }
    /// The badge's picture; empty for none.
    const QString& DisplayBadge() const { return displayBadge; }
    int Level() const { return level; }
    int GameRoomId() const { return gameRoomId; }
    qint64 Chip() const { return chip; }
    const QDateTime& LastSeenUtc() const { return lastSeenUtc; }

    bool IsBuddyExist() const { return buddy != nullptr; }
    bool IsOnline() const { return buddy && buddy->IsOnline(); }
    bool IsInGame() const { return gameRoomId > 0; }
    /// The buddy sits at a table and the player does not.
    bool CanJoinGame() const;
    /// Decided at the first call, and kept.
    BUDDY_SOURCES Source() const;

    bool operator==(const TesselBuddy& other) const { return dbId == other.dbId; }

private:
    sfs::BuddyPtr buddy;
    mutable std::optional<BUDDY_SOURCES> source;
    int dbId = -1;
    QString name;
    QString profilePhoto;
    QString displayBadge;
    int level = 1;
    int gameRoomId = -1;
    qint64 chip = 0;
    QDateTime lastSeenUtc;
};

using TesselBuddyPtr = std::shared_ptr<TesselBuddy>;

inline size_t qHash(const TesselBuddy& buddy, size_t seed = 0) {
    return ::qHash(buddy.DbId(), seed);
}

}  // namespace tessel
