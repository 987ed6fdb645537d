#pragma once

#include <set>

#include "platform/sfs/Protocol.h"

namespace tessel::devserver {

class DevServer;
class Room;
class Session;
struct Refusal;

/// A player, or a bot. It lives as long as the server; what is sent to one who is not connected is lost.
class Account {
public:
    Account(DevServer& server, int dbId, SFSObject variables);

    int DbId() const { return dbId; }
    /// The name in the protocol: the database id as text.
    QString UserName() const { return QString::number(dbId); }
    QString DisplayName() const { return variables.Get<QString>("name"); }
    /// Linked to Facebook, Google or Apple; a guest's own link does not count.
    bool IsLinkedToSocialPlatform() const;

    bool IsConnected() const { return session != nullptr; }
    /// As buddies see it. A bot is online when it is set so.
    bool IsOnline() const { return isOnline; }
    void SetOnline(bool value);

    const SFSObject& Variables() const { return variables; }
    /// Tells the player, the room and the buddies. A null value stays, as a null variable.
    void SetVariables(const SFSObject& changes);
    /// A numeric variable of any width; 0 when absent.
    qint64 Number(const QString& name) const;
    void AddTo(const QString& name, qint64 amount);
    /// The most chips ("coin") the account has held since it was made.
    qint64 MostChips() const { return mostChips; }

    /// Merged into "setaccountdata" at each sign-in.
    SFSObject accountData;
    /// The app's language at the last sign-in, as it names it: "turkish" or "english".
    QString language = "turkish";
    bool IsEnglish() const { return language == "english"; }

    /// Sends an extension response.
    void Push(const QString& cmd, const SFSObject& params = {});
    void SendPrivateMessage(const Account& sender, const QString& text, const std::optional<SFSObject>& data = {});
    void SendAdminMessage(const QString& text, const std::optional<SFSObject>& data = {});
    void SendModeratorMessage(const QString& text);
    void SubscribeToGroup(const QString& group);
    /// Any message of the protocol itself, any refusal (such as of Action::JoinRoom), and any bytes at all.
    void Send(sfs::Action action, const SFSObject& data = {});
    void Refuse(sfs::Action action, const Refusal& refusal);
    void SendBytes(const QByteArray& bytes);

    Room* CurrentRoom() const { return room; }
    /// The seat from 1, or -1 for a spectator.
    int PlayerId() const { return playerId; }
    /// Leaves the room and returns to the group "default", which is what takes the app back to the lobby.
    void LeaveRoom();

    const std::set<int>& Buddies() const { return buddies; }
    /// Both work on the two lists at once.
    void AddBuddy(Account& other);
    void RemoveBuddy(Account& other);

    /// What the account's buddies see of it, and its own buddy variables.
    SFSObject BuddyVariables() const;

    /// Says why, and hangs up.
    void Disconnect(sfs::DisconnectionCode reason);
    /// Hangs up without a word.
    void DropLine();

private:
    friend class Room;
    friend class Session;

    void OnSignedIn(Session& from);
    void OnSignedOut();
    void SendBuddyList();
    void TellBuddies(sfs::Action action, SFSObject data);
    void SetRoom(Room* value, int seat);
    SFSArray AsUser() const;
    SFSArray AsBuddy() const;

    DevServer& server;
    int dbId;
    SFSObject variables;
    std::set<int> buddies;
    Session* session = nullptr;
    Room* room = nullptr;
    int playerId = 0;
    bool isOnline = false;
    qint64 lastSeenMs;
    qint64 mostChips = 0;
};

/// Variables as they travel: [name, type, value] for each key.
SFSArray VariableList(const SFSObject& variables);
/// The parameters of a chat message of any kind.
SFSObject ChatMessage(sfs::MessageKind kind, const QString& text, const std::optional<SFSObject>& data);

}  // namespace tessel::devserver
