#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel {

/// The pictures of one badge: on a profile, and beside one's own and other players' chat lines.
class BadgeData {
public:
    BadgeData() = default;
    explicit BadgeData(const SFSObject& data);
    /// From the current game settings. Empty when they lack it, or have not arrived.
    static BadgeData Find(int badgeId);

    int ID() const { return id; }
    const QString& ProfileBadgeUrl() const { return profileBadgeUrl; }
    const QString& MyChatBadgeUrl() const { return myChatBadgeUrl; }
    const QString& OtherChatBadgeUrl() const { return otherChatBadgeUrl; }

private:
    int id = 0;
    QString profileBadgeUrl;
    QString myChatBadgeUrl;
    QString otherChatBadgeUrl;
};

}  // namespace tessel
