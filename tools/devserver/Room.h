#pragma once

#include "platform/sfs/Protocol.h"
#include "platform/system/Callback.h"

namespace tessel::devserver {

class Account;
class DevServer;

/// The group of a player outside every room: the login lists its rooms, and leaving a room returns there.
inline constexpr char lobbyGroup[] = "default";

struct RoomOptions {
    SFSObject variables;
    int maxUsers = 4;
    int maxSpectators = 8;
    bool isGame = true;
    QString group = "games";
};

/// A table or a race. An account is in at most one room. It lasts until DevServer::RemoveRoom.
class Room : public Tracked {
public:
    static constexpr int spectator = -1;

    Room(DevServer& server, int id, RoomOptions options) : server(server), id(id), options(std::move(options)) {}

    int Id() const { return id; }
    int MaxUsers() const { return options.maxUsers; }
    const QString& Group() const { return options.group; }
    const SFSObject& Variables() const { return options.variables; }
    void SetVariables(const SFSObject& changes);

    const std::vector<Account*>& Members() const { return members; }
    Account* AtSeat(int playerId) const;
    std::optional<int> FreeSeat() const;

    /// Takes the account out of its room and into this one: to that seat, else to the first free one, else to watch.
    void Join(Account& account, std::optional<int> playerId = {});
    void SeatSpectator(Account& account, int playerId);
    /// Tells everyone, the account included. See also Account::LeaveRoom.
    void Remove(Account& account);

    void Broadcast(const QString& cmd, const SFSObject& params = {}, const Account* except = nullptr);
    /// A public message, which the sender hears too.
    void Say(const Account& sender, const QString& text, const std::optional<SFSObject>& data = {});
    void SendToAll(sfs::Action action, const SFSObject& data);

    /// The room as it travels.
    SFSArray Describe() const;

private:
    DevServer& server;
    int id;
    RoomOptions options;
    std::vector<Account*> members;
};

}  // namespace tessel::devserver
