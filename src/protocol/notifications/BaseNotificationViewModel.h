#pragma once

#include "net/ServerResponse.h"

namespace tessel {

NAMED_ENUM(NOTIFICATION_TYPES, PROFILE_VIEW = 1, FRIEND_REQUEST = 2, INFO = 3, TEAM_INVITE = 4);

/// What every entry of a notification store carries.
class BaseNotificationViewModel : public ServerResponse {
public:
    /// A text key.
    const QString& Message() const { return message; }
    QString MessageLanguage() const;
    /// 0 while the player has not seen it.
    qint64 SeenDate() const { return seenDate; }
    void SetSeenDate(qint64 value) { seenDate = value; }
    int Id() const { return id; }
    NOTIFICATION_TYPES Type() const { return type; }

protected:
    void Parse(const SFSObject& data) override;

private:
    QString message;
    qint64 seenDate = 0;
    int id = 0;
    NOTIFICATION_TYPES type{};
};

/// Tells how a friend request of the player stands.
class InfoNotificationViewModel : public BaseNotificationViewModel {
public:
    qint64 SentDate() const { return sentDate; }
    int UserDbId() const { return userDbId; }

private:
    void Parse(const SFSObject& data) override;

    qint64 sentDate = 0;
    int userDbId = 0;
};

}  // namespace tessel
