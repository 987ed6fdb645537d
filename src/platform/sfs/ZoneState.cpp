/*
 * Turns each server message into changes of the known zone and the events that announce them.
 * Apply picks a handler by controller and action; the handler reads the positional wire arrays,
 * updates `rooms`, `buddies` or `mySelf`, and returns its events to the caller instead of raising
 * them. A login has to come first, because FindUser and IsAboutMe rely on `mySelf` being set.
 * Rooms and users are shared objects that the events carry along, so a handler can drop one from
 * the state and still announce it.
 */
#include "platform/sfs/ZoneState.h"

#include "platform/sfs/Protocol.h"
#include "platform/system/Error.h"

namespace tessel::sfs {
namespace {

using Events = ZoneState::Events;

/// Each variable is [name, type, value]. All are read before any is set, so that a bad one changes nothing.
QStringList SetVariables(VariableHolder& holder, const SFSArray& list) {
    // With the entries ["score", type, 7] and ["turn", type, 2], both variables are set and the
    // result is "score", "turn". The type at index 1 is not read, as an SFSValue knows its own.
    std::vector<Variable> variables;
    for (const SFSValue& element : list) {
        const SFSArray& fields = element.As<SFSArray>();
        variables.emplace_back(fields.Get<QString>(0), fields.At(2));
    }
    QStringList names;
    for (Variable& variable : variables) {
        // The name is read before the move, which may leave the variable empty.
        names.append(variable.Name());
        holder.SetVariable(std::move(variable));
    }
    return names;
}

// Makes a new Room that is not in `rooms` yet; the callers decide whether it replaces a known one.
// Index 10 is read only for a game, since other rooms get 0 spectators. The users are not part of
// this array: OnJoinRoom admits them separately.
RoomPtr ReadRoom(const SFSArray& fields) {
    const bool isGame = fields.Get<bool>(3);
    const auto room = std::make_shared<Room>(Room::Settings{.id = fields.Get<int>(0),
                                                            .name = fields.Get<QString>(1),
                                                            .groupId = fields.Get<QString>(2),
                                                            .isGame = isGame,
                                                            .maxUsers = fields.Get<short>(7),
                                                            .maxSpectators = isGame ? fields.Get<short>(10) : 0});
    SetVariables(*room, fields.Get<SFSArray>(8));
    return room;
}

// The User made here lacks the `true` that OnLogin passes for our own, so Admit has to prefer
// `mySelf` when the id is ours.
UserPtr ReadUser(const SFSArray& fields) {
    const auto user = std::make_shared<User>(fields.Get<int>(0), fields.Get<QString>(1));
    user->SetPlayerId(fields.Get<short>(3));
    SetVariables(*user, fields.Get<SFSArray>(4));
    return user;
}

BuddyPtr ReadBuddy(const SFSArray& fields) {
    // The sign of the id tells the state: -1 means offline, 0 or 35 online. The id itself is not
    // kept, because buddies are looked up by name.
    const bool isOnline = fields.Get<int>(0) >= 0;
    const auto buddy = std::make_shared<Buddy>(fields.Get<QString>(1), isOnline);
    SetVariables(*buddy, fields.Get<SFSArray>(3));
    return buddy;
}

const char* EventOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Public: return SFSEvent::PUBLIC_MESSAGE;
        case MessageKind::Private: return SFSEvent::PRIVATE_MESSAGE;
        case MessageKind::Moderator: return SFSEvent::MODERATOR_MESSAGE;
        case MessageKind::Admin: return SFSEvent::ADMIN_MESSAGE;
    }
    // Reached when the byte that OnChat casts matches no kind, as the cast itself checks nothing.
    throw Error("Unknown kind of chat message");
}

BaseEvent ExtensionEvent(const SFSObject& data) {
    BaseEvent::Parameters parameters{{"cmd", data.Require<QString>(Key::command)}};
    if (const auto params = data.Find<SFSObject>(Key::parameters)) parameters["params"] = *params;
    return BaseEvent(SFSEvent::EXTENSION_RESPONSE, std::move(parameters));
}

BaseEvent GroupEvent(const char* type, const SFSObject& data) {
    return BaseEvent(type, {{"groupId", data.Require<QString>(Key::group)}});
}

}  // namespace

Events ZoneState::Apply(const Message& message) {
    const SFSObject& data = message.parameters;
    const bool isSystem = message.controller == Controller::System;
    // Login is taken before the check of `mySelf`, as it is the message that sets it.
    if (isSystem && message.action == Action::Login) return OnLogin(data);
    // The game's own messages too: they speak of an account that a login not taken leaves unknown.
    if (!mySelf) throw Error("The message came before the login");
    if (message.controller == Controller::Extension) return {ExtensionEvent(data)};
    // The actions below belong to the system controller, so a message of another controller must
    // not reach the switch.
    if (!isSystem) throw Error("Unknown controller");

    switch (message.action) {
        case Action::Logout: return OnLogout();
        case Action::JoinRoom: return OnJoinRoom(data);
        case Action::CreateRoom: return OnRoomAdded(data);
        case Action::RoomLost: return OnRoomLost(data);
        case Action::SubscribeRoomGroup: return OnGroupSubscribed(data);
        case Action::UnsubscribeRoomGroup: return {GroupEvent(SFSEvent::ROOM_GROUP_UNSUBSCRIBE, data)};
        case Action::UserEnterRoom: return OnUserEnter(data);
        case Action::UserExitRoom: return OnUserExit(data);
        case Action::UserLost: return OnUserLost(data);
        case Action::SpectatorToPlayer: return OnSpectatorToPlayer(data);
        case Action::SetRoomVariables: return OnRoomVariables(data);
        case Action::SetUserVariables: return OnUserVariables(data);
        case Action::GenericMessage: return OnChat(data);
        case Action::InitBuddyList: return OnBuddyList(data);
        case Action::AddBuddy: return OnBuddyAdded(data);
        case Action::RemoveBuddy: return OnBuddyRemoved(data);
        case Action::GoOnline: return OnBuddyState(data);
        case Action::SetBuddyVariables: return OnBuddyVariables(data);
        default: throw Error("Unknown action");
    }
}

Events ZoneState::OnLogin(const SFSObject& data) {
    if (mySelf) throw Error("A second login answer came");
    const auto user =
        std::make_shared<User>(data.Require<int>(Key::userId), data.Require<QString>(Key::userName), true);
    BaseEvent::Parameters parameters{{"user", user}, {"zone", data.Get<QString>(Key::zone)}};
    if (const auto extra = data.Find<SFSObject>(Key::parameters)) parameters["data"] = *extra;
    AddRooms(data.Get<SFSArray>(Key::roomList));
    // Set last, so that a room list that cannot be read leaves `mySelf` null and Apply goes on
    // refusing everything but a login.
    mySelf = user;
    return {BaseEvent(SFSEvent::LOGIN, std::move(parameters))};
}

// Resets the rooms and buddies along with `mySelf`, or those of the old account would show up
// after the next login. With `mySelf` null again, OnLogin accepts a new answer.
Events ZoneState::OnLogout() {
    *this = {};
    return {BaseEvent(SFSEvent::LOGOUT)};
}

Events ZoneState::OnJoinRoom(const SFSObject& data) {
    const RoomPtr room = ReadRoom(data.Require<SFSArray>(Key::room));
    // The users are admitted before the new room goes into `rooms`. When room 5 is joined again,
    // the old room 5 is thus still there for FindUser, and its users pass to the new Room as the
    // same objects.
    for (const SFSValue& user : data.Require<SFSArray>(Key::userList)) Admit(room, user.As<SFSArray>());
    rooms[room->Id()] = room;
    lastJoinedRoom = room;
    return {BaseEvent(SFSEvent::ROOM_JOIN, {{"room", room}})};
}

Events ZoneState::OnRoomAdded(const SFSObject& data) {
    const RoomPtr added = ReadRoom(data.Require<SFSArray>(Key::room));
    // For a known id emplace changes nothing, and `first` points to the room already there. The
    // event carries that one, so its users are kept and the pointer comparisons with
    // `lastJoinedRoom` still hold.
    const RoomPtr room = rooms.emplace(added->Id(), added).first->second;
    return {BaseEvent(SFSEvent::ROOM_ADD, {{"room", room}})};
}

Events ZoneState::OnRoomLost(const SFSObject& data) {
    const RoomPtr room = RoomOf(data);
    // RoomOf returned a shared pointer of our own, so the room outlives the erase and can go into
    // the event.
    rooms.erase(room->Id());
    if (room == lastJoinedRoom) lastJoinedRoom = nullptr;
    return {BaseEvent(SFSEvent::ROOM_REMOVE, {{"room", room}})};
}

Events ZoneState::OnGroupSubscribed(const SFSObject& data) {
    AddRooms(data.Get<SFSArray>(Key::roomList));
    return {GroupEvent(SFSEvent::ROOM_GROUP_SUBSCRIBE, data)};
}

Events ZoneState::OnUserEnter(const SFSObject& data) {
    const RoomPtr room = RoomOf(data);
    const UserPtr user = Admit(room, data.Require<SFSArray>(Key::user));
    return {BaseEvent(SFSEvent::USER_ENTER_ROOM, {{"user", user}, {"room", room}})};
}

Events ZoneState::OnUserExit(const SFSObject& data) {
    const RoomPtr room = RoomOf(data);
    return {Dismiss(room, Require(room->GetUserById(data.Require<int>(Key::user)), "The user"))};
}

Events ZoneState::OnUserLost(const SFSObject& data) {
    const int id = data.Require<int>(Key::user);
    Events exits;
    // Walks a copy, because Dismiss erases from `rooms` when the lost user is ourselves, which
    // would invalidate the iterator. The copy also keeps alive the room that Dismiss takes by
    // reference. A user in rooms 2 and 5 yields two exits, in that order; a user in no known room
    // yields none.
    for (const auto& [roomId, room] : std::map(rooms)) {
        if (const UserPtr user = room->GetUserById(id)) exits.push_back(Dismiss(room, user));
    }
    return exits;
}

Events ZoneState::OnSpectatorToPlayer(const SFSObject& data) {
    const RoomPtr room = RoomOf(data);
    const UserPtr user = Require(room->GetUserById(data.Require<int>(Key::user)), "The user");
    // The player id lies on the User, which rooms share, so the change shows in each room that
    // holds this user.
    user->SetPlayerId(data.Require<short>(Key::playerId));
    return {BaseEvent(SFSEvent::SPECTATOR_TO_PLAYER, {{"user", user}, {"room", room}, {"playerId", user->PlayerId()}})};
}

Events ZoneState::OnRoomVariables(const SFSObject& data) {
    const RoomPtr room = RoomOf(data);
    const QStringList changed = SetVariables(*room, data.Require<SFSArray>(Key::variableList));
    return {BaseEvent(SFSEvent::ROOM_VARIABLES_UPDATE, {{"room", room}, {"changedVars", changed}})};
}

Events ZoneState::OnUserVariables(const SFSObject& data) {
    // No room is read here, as these variables belong to the user. FindUser finds ourselves even
    // outside rooms.
    const UserPtr user = Require(FindUser(data.Require<int>(Key::user)), "The user");
    const QStringList changed = SetVariables(*user, data.Require<SFSArray>(Key::variableList));
    return {BaseEvent(SFSEvent::USER_VARIABLES_UPDATE, {{"user", user}, {"changedVars", changed}})};
}

Events ZoneState::OnChat(const SFSObject& data) {
    const auto kind = MessageKind(data.Require<quint8>(Key::messageKind));
    BaseEvent::Parameters parameters{{"message", data.Require<QString>(Key::messageText)}};
    if (const auto extra = data.Find<SFSObject>(Key::parameters)) parameters["data"] = *extra;
    // RoomOf throws for an unknown room, so a public message is announced only with its room.
    if (kind == MessageKind::Public) parameters["room"] = RoomOf(data);

    // A sender outside our rooms is described in the message; a notice of the server may have none.
    UserPtr sender = data.IsNull(Key::user) ? nullptr : FindUser(data.Get<int>(Key::user));
    // If user 7 shares no room with us, FindUser(7) gives null and the description is used. That
    // User is put into no room, so the next such message makes another object.
    if (!sender && !data.IsNull(Key::senderData)) sender = ReadUser(data.Get<SFSArray>(Key::senderData));
    if (kind == MessageKind::Public || kind == MessageKind::Private) Require(sender, "The sender");
    // For a moderator or admin message without a sender the key stays absent, so a listener has to
    // look for it before use.
    if (sender) parameters["sender"] = sender;
    return {BaseEvent(EventOf(kind), std::move(parameters))};
}

Events ZoneState::OnBuddyList(const SFSObject& data) {
    std::vector<BuddyPtr> list;
    // The list is read in full before Init, so an entry that throws leaves `buddies` as it was.
    for (const SFSValue& buddy : data.Require<SFSArray>(Key::buddyList))
        list.push_back(ReadBuddy(buddy.As<SFSArray>()));
    buddies.Init(std::move(list));
    return {BaseEvent(SFSBuddyEvent::BUDDY_LIST_INIT)};
}

Events ZoneState::OnBuddyAdded(const SFSObject& data) {
    // In this message the key holds the buddy's whole array, while BuddyOf reads a plain name
    // under the same key.
    const BuddyPtr buddy = ReadBuddy(data.Require<SFSArray>(Key::buddyName));
    buddies.AddBuddy(buddy);
    return {BaseEvent(SFSBuddyEvent::BUDDY_ADD, {{"buddy", buddy}})};
}

Events ZoneState::OnBuddyRemoved(const SFSObject& data) {
    const BuddyPtr buddy = BuddyOf(data);
    buddies.RemoveBuddy(buddy->Name());
    return {BaseEvent(SFSBuddyEvent::BUDDY_REMOVE, {{"buddy", buddy}})};
}

Events ZoneState::OnBuddyState(const SFSObject& data) {
    // Our own name is not looked up among the buddies, and nothing is stored for it. The event has
    // no "buddy" then, so a listener must check "isItMe" first.
    if (IsAboutMe(data)) return {BaseEvent(SFSBuddyEvent::BUDDY_ONLINE_STATE_UPDATE, {{"isItMe", true}})};
    const BuddyPtr buddy = BuddyOf(data);
    buddy->SetIsOnline(BuddyState(data.Require<quint8>(Key::buddyState)) == BuddyState::Online);
    SetVariables(*buddy, data.Get<SFSArray>(Key::buddyVariables));
    return {BaseEvent(SFSBuddyEvent::BUDDY_ONLINE_STATE_UPDATE, {{"isItMe", false}, {"buddy", buddy}})};
}

Events ZoneState::OnBuddyVariables(const SFSObject& data) {
    if (IsAboutMe(data)) return {BaseEvent(SFSBuddyEvent::BUDDY_VARIABLES_UPDATE, {{"isItMe", true}})};
    const BuddyPtr buddy = BuddyOf(data);
    const QStringList changed = SetVariables(*buddy, data.Require<SFSArray>(Key::buddyVariables));
    return {BaseEvent(SFSBuddyEvent::BUDDY_VARIABLES_UPDATE,
                      {{"isItMe", false}, {"buddy", buddy}, {"changedVars", changed}})};
}

// Rooms that are already known keep their object, users and variables; being listed again does not
// refresh them.
void ZoneState::AddRooms(const SFSArray& list) {
    for (const SFSValue& description : list) {
        const RoomPtr room = ReadRoom(description.As<SFSArray>());
        rooms.emplace(room->Id(), room);
    }
}

/// A user who is already known stays the same object, since the app may hold it.
UserPtr ZoneState::Admit(const RoomPtr& room, const SFSArray& description) {
    const UserPtr described = ReadUser(description);
    // For our own id this gives `mySelf`, so that IsItMe still holds when Dismiss asks for it.
    UserPtr user = FindUser(described->Id());
    if (user) {
        user->SetPlayerId(described->PlayerId());
        // The variables are merged, not replaced: a user with a = 1 and b = 2, described with b =
        // 3, ends with a = 1 and b = 3.
        for (const Variable& variable : described->GetVariables()) user->SetVariable(variable);
    } else {
        user = described;
    }
    room->AddUser(user);
    return user;
}

// Must not be given a reference to an element of `rooms`: the erase would destroy it, and `room`
// is used again afterwards. When we leave ourselves, the room is forgotten too, and RoomOf throws
// for later messages about it.
BaseEvent ZoneState::Dismiss(const RoomPtr& room, const UserPtr& user) {
    room->RemoveUser(user->Id());
    if (user->IsItMe()) {
        rooms.erase(room->Id());
        // Leaving room 5 when 8 was joined last keeps 8; leaving 8 gives null and does not fall
        // back to 5.
        if (room == lastJoinedRoom) lastJoinedRoom = nullptr;
    }
    return BaseEvent(SFSEvent::USER_EXIT_ROOM, {{"user", user}, {"room", room}});
}

UserPtr ZoneState::FindUser(int id) const {
    // Checked first, since we may be in no room at all.
    if (mySelf->Id() == id) return mySelf;
    for (const auto& [roomId, room] : rooms) {
        if (UserPtr user = room->GetUserById(id)) return user;
    }
    return nullptr;
}

RoomPtr ZoneState::RoomOf(const SFSObject& data) const {
    const auto found = rooms.find(data.Require<int>(Key::room));
    if (found == rooms.end()) throw Error("The room is missing");
    return found->second;
}

BuddyPtr ZoneState::BuddyOf(const SFSObject& data) const {
    return Require(buddies.GetBuddyByName(data.Require<QString>(Key::buddyName)), "The buddy");
}

bool ZoneState::IsAboutMe(const SFSObject& data) const {
    return data.Require<QString>(Key::buddyName) == mySelf->Name();
}

}  // namespace tessel::sfs
