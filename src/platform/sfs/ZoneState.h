#pragma once

#include <map>

#include "platform/sfs/BaseEvent.h"
#include "platform/sfs/Message.h"

namespace tessel::sfs {

/// What the client knows of the zone: itself, rooms, users and buddies. Each message of the server updates it.
class ZoneState {
public:
    using Events = std::vector<BaseEvent>;

    /// The events that the message causes. Throws for one that is malformed, unknown or out of order.
    Events Apply(const Message& message);

    const UserPtr& MySelf() const { return mySelf; }
    const RoomPtr& LastJoinedRoom() const { return lastJoinedRoom; }
    const BuddyManager& Buddies() const { return buddies; }

private:
    Events OnLogin(const SFSObject& data);
    Events OnLogout();
    Events OnJoinRoom(const SFSObject& data);
    Events OnRoomAdded(const SFSObject& data);
    Events OnRoomLost(const SFSObject& data);
    Events OnGroupSubscribed(const SFSObject& data);
    Events OnUserEnter(const SFSObject& data);
    Events OnUserExit(const SFSObject& data);
    Events OnUserLost(const SFSObject& data);
    Events OnSpectatorToPlayer(const SFSObject& data);
    Events OnRoomVariables(const SFSObject& data);
    Events OnUserVariables(const SFSObject& data);
    Events OnChat(const SFSObject& data);
    Events OnBuddyList(const SFSObject& data);
    Events OnBuddyAdded(const SFSObject& data);
    Events OnBuddyRemoved(const SFSObject& data);
    Events OnBuddyState(const SFSObject& data);
    Events OnBuddyVariables(const SFSObject& data);

    void AddRooms(const SFSArray& list);
    UserPtr Admit(const RoomPtr& room, const SFSArray& description);
    BaseEvent Dismiss(const RoomPtr& room, const UserPtr& user);
    UserPtr FindUser(int id) const;
    RoomPtr RoomOf(const SFSObject& data) const;
    BuddyPtr BuddyOf(const SFSObject& data) const;
    bool IsAboutMe(const SFSObject& data) const;

    UserPtr mySelf;
    RoomPtr lastJoinedRoom;
    std::map<int, RoomPtr> rooms;
    BuddyManager buddies;
};

}  // namespace tessel::sfs
