#pragma once

#include "net/ServerResponse.h"

/// The view models of the client's own events.
namespace tessel {

class TesselBuddy;

/// How an attempt to connect ended.
class ConnectionViewModel : public ServerResponse {
public:
    bool Success() const { return success; }
    const QString& ErrorMessage() const { return errorMessage; }

private:
    void ParseEvent(const BaseEvent& event) override;

    bool success = false;
    QString errorMessage;
};

/// An open connection ended.
class ConnectionLostViewModel : public ServerResponse {
public:
    /// One of sfs::ClientDisconnectionReason.
    const QString& Reason() const { return reason; }

private:
    void ParseEvent(const BaseEvent& event) override;

    QString reason;
};

/// The zone's answer to a login.
class LoginViewModel : public ServerResponse {
public:
    struct DataSFSModel {
        std::optional<QString> refreshToken;
    };

    bool Success() const { return success; }
    const std::optional<DataSFSModel>& Data() const { return data; }

private:
    void ParseEvent(const BaseEvent& event) override;

    bool success = true;
    std::optional<DataSFSModel> data;
};

/// The mean round trip to the server.
class PingPongViewModel : public ServerResponse {
public:
    /// In milliseconds.
    int LagValue() const { return lagValue; }

private:
    void ParseEvent(const BaseEvent& event) override;

    int lagValue = 0;
};

/// A room was joined, added or removed.
class RoomChangeViewModel : public ServerResponse {
public:
    sfs::RoomPtr room;

private:
    void ParseEvent(const BaseEvent& event) override;
};

/// A group of rooms was subscribed or given up.
class RoomGroupSubscriptionViewModel : public ServerResponse {
public:
    const QString& GroupId() const { return groupId; }

private:
    void ParseEvent(const BaseEvent& event) override;

    QString groupId;
};

/// Variables of a room changed.
class RoomVariableUpdateViewModel : public ServerResponse {
public:
    sfs::RoomPtr room;

    const QStringList& ChangedVars() const { return changedVars; }
    bool AnyVarsChanged(const QStringList& names) const;

private:
    void ParseEvent(const BaseEvent& event) override;

    QStringList changedVars;
};

/// Someone, perhaps the player, entered or left a joined room.
class UserEnterExitRoomViewModel : public ServerResponse {
public:
    sfs::UserPtr user;
    sfs::RoomPtr room;

private:
    void ParseEvent(const BaseEvent& event) override;
};

/// Variables of the player, or of someone in the same room, changed.
class UserVariableUpdateViewModel : public ServerResponse {
public:
    sfs::UserPtr user;
    QStringList changedVars;

    bool IsMine() const { return user && user->IsItMe(); }
    bool IsMyChangeOf(const QString& variable) const { return IsMine() && changedVars.contains(variable); }
    bool IsMembershipFeatureUpdated() const;

private:
    void ParseEvent(const BaseEvent& event) override;
};

/// A spectator took a seat.
class SpectatorToPlayerViewModel : public ServerResponse {
public:
    sfs::UserPtr user;
    sfs::RoomPtr room;

    int PlayerId() const { return playerId; }

private:
    void ParseEvent(const BaseEvent& event) override;

    int playerId = 0;
};

/// A notice from the operators.
class AdminMessageViewModel : public ServerResponse {
public:
    const QString& Message() const { return message; }
    const std::optional<SFSObject>& Data() const { return data; }

private:
    void ParseEvent(const BaseEvent& event) override;

    QString message;
    std::optional<SFSObject> data;
};

/// A notice from a moderator or the word filter.
class ModeratorMessageViewModel : public ServerResponse {
public:
    const QString& Message() const { return message; }

private:
    void ParseEvent(const BaseEvent& event) override;

    QString message;
};

/// What the buddy events share. Both buddies are null when the event is about the player.
class BuddyEventViewModel : public ServerResponse {
public:
    bool IsItMe() const { return isItMe; }
    const sfs::BuddyPtr& Buddy() const { return buddy; }
    const std::shared_ptr<tessel::TesselBuddy>& TesselBuddy() const { return tesselBuddy; }

protected:
    void ParseEvent(const BaseEvent& event) override;
    void ReadBuddy(const BaseEvent& event);

private:
    bool isItMe = false;
    sfs::BuddyPtr buddy;
    std::shared_ptr<tessel::TesselBuddy> tesselBuddy;
};

/// The buddy list gained or lost someone.
class BuddyAddRemoveViewModel : public BuddyEventViewModel {
    void ParseEvent(const BaseEvent& event) override { ReadBuddy(event); }
};

/// A buddy came online or went offline.
class BuddyOnlineStateChangeViewModel : public BuddyEventViewModel {};

/// Variables of a buddy changed.
class BuddyVariablesUpdateViewModel : public BuddyEventViewModel {
public:
    const QStringList& ChangedVars() const { return changedVars; }
    /// The buddy sat down at a table or left one.
    bool IsInGameTableUpdated() const;

private:
    void ParseEvent(const BaseEvent& event) override;

    QStringList changedVars;
};

/// The server could not create a room.
class CreateRoomErrorViewModel : public ServerResponse {
public:
    const QString& Error() const { return error; }

private:
    void ParseEvent(const BaseEvent& event) override;

    QString error;
};

}  // namespace tessel
