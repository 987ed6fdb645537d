#pragma once

#include <memory>

#include "platform/sfs/SFSObject.h"

namespace tessel::sfs {

NAMED_ENUM(VariableType, NULL_VALUE = 0, BOOL = 1, INT = 2, DOUBLE = 3, STRING = 4, OBJECT = 5, ARRAY = 6);

/// A named value that the server keeps on a user, a room or a buddy.
class Variable {
public:
    /// Variables have no long, short or float: those widen. Throws for a typed array.
    Variable(QString name, const SFSValue& value);

    const QString& Name() const { return name; }
    VariableType Type() const { return type; }
    const SFSValue& Value() const { return value; }
    /// Throws when the variable holds something else.
    SFSObject GetSFSObjectValue() const { return value.As<SFSObject>(); }

private:
    QString name;
    SFSValue value;
    VariableType type = VariableType::NULL_VALUE;
};

/// What users, rooms and buddies share.
class VariableHolder {
public:
    /// Null when absent. Valid until the next SetVariable.
    const Variable* GetVariable(const QString& name) const;
    bool ContainsVariable(const QString& name) const { return GetVariable(name) != nullptr; }
    const std::vector<Variable>& GetVariables() const { return variables; }
    void SetVariable(Variable variable);

private:
    std::vector<Variable> variables;
};

/// Someone signed in to the zone.
class User : public VariableHolder {
public:
    User(int id, QString name, bool isItMe = false) : id(id), name(std::move(name)), isItMe(isItMe) {}

    int Id() const { return id; }
    const QString& Name() const { return name; }
    bool IsItMe() const { return isItMe; }

    /// In the room last entered: the seat from 1, -1 for a spectator, 0 outside game rooms. It outlasts leaving.
    int PlayerId() const { return playerId; }
    void SetPlayerId(int value) { playerId = value; }
    bool IsPlayer() const { return playerId > 0; }
    bool IsSpectator() const { return playerId < 0; }

private:
    int id;
    QString name;
    bool isItMe;
    int playerId = 0;
};

using UserPtr = std::shared_ptr<User>;

/// A table, a race or any other meeting place. Its users are known only while it is joined.
class Room : public VariableHolder {
public:
    struct Settings {
        int id = 0;
        QString name;
        QString groupId;
        bool isGame = false;
        int maxUsers = 0;
        int maxSpectators = 0;
    };

    explicit Room(Settings settings) : settings(std::move(settings)) {}

    int Id() const { return settings.id; }
    const QString& Name() const { return settings.name; }
    const QString& GroupId() const { return settings.groupId; }
    bool IsGame() const { return settings.isGame; }
    int MaxUsers() const { return settings.maxUsers; }
    int MaxSpectators() const { return settings.maxSpectators; }

    /// Players and spectators, in the order they came.
    const std::vector<UserPtr>& UserList() const { return users; }
    std::vector<UserPtr> PlayerList() const;
    std::vector<UserPtr> SpectatorList() const;
    UserPtr GetUserById(int id) const;

    void AddUser(UserPtr user);
    void RemoveUser(int id);

private:
    Settings settings;
    std::vector<UserPtr> users;
};

using RoomPtr = std::shared_ptr<Room>;

/// One entry of the buddy list.
class Buddy : public VariableHolder {
public:
    Buddy(QString name, bool isOnline) : name(std::move(name)), isOnline(isOnline) {}

    const QString& Name() const { return name; }
    bool IsOnline() const { return isOnline; }
    void SetIsOnline(bool value) { isOnline = value; }

private:
    QString name;
    bool isOnline;
};

using BuddyPtr = std::shared_ptr<Buddy>;

/// The own user's buddy list, as the server last told it.
class BuddyManager {
public:
    bool Inited() const { return inited; }
    const std::vector<BuddyPtr>& BuddyList() const { return buddies; }
    BuddyPtr GetBuddyByName(const QString& name) const;

    void Init(std::vector<BuddyPtr> list);
    void AddBuddy(BuddyPtr buddy);
    void RemoveBuddy(const QString& name);

private:
    bool inited = false;
    std::vector<BuddyPtr> buddies;
};

}  // namespace tessel::sfs
