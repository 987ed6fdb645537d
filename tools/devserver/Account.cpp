/*
 * Keeps one player's state on the development server and turns each change into messages for the
 * player's own client, the room and the buddies. Everything for the client goes through the
 * session, which is null while the player is away; messages are then dropped, so the other methods
 * also work for an absent player. Variables are changed through SetVariables, which stores them
 * before it tells others. Signing in prepares the data first and connects the session afterwards.
 */
#include "devserver/Account.h"

#include "devserver/DevServer.h"
#include "devserver/Fixtures.h"
#include "devserver/Session.h"
#include "platform/sfs/Entities.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

using sfs::Action;

/// The user variables that buddies see, under the names they see.
SFSObject SeenByBuddies(const SFSObject& variables) {
    static const std::map<QString, QString> names{{"dbId", "dbId"},
                                                  {"name", "name"},
                                                  {"level", "level"},
                                                  {"coin", "coin"},
                                                  {"profilePhoto", "$profilePhoto"},
                                                  {"display_badge_id", "$displayBadgeId"}};
    // Serves both the full set and a mere change, so names that are absent are skipped and the
    // result may be empty. Variables outside the table never reach buddies this way.
    SFSObject seen;
    for (const auto& [own, shown] : names) {
        if (const sfs::SFSValue* value = variables.Value(own)) seen.Put(shown, *value);
    }
    return seen;
}

}  // namespace

// Each variable becomes an array of its name, its type as one byte and its value, in that order.
SFSArray VariableList(const SFSObject& variables) {
    SFSArray list;
    for (const auto& [name, value] : variables) {
        const sfs::Variable variable(name, value);
        list.Add(SFSArray().Add(name).Add(quint8(variable.Type())).Add(variable.Value()));
    }
    return list;
}

SFSObject ChatMessage(sfs::MessageKind kind, const QString& text, const std::optional<SFSObject>& data) {
    SFSObject message{{"t", quint8(kind)}, {"m", text}};
    if (data) message.Put("p", *data);
    return message;
}

// Number reads the member, not the moved-from parameter, so the class must declare variables
// before mostChips.
Account::Account(DevServer& server, int dbId, SFSObject variables)
    : server(server),
      dbId(dbId),
      variables(std::move(variables)),
      lastSeenMs(Clock::UtcMs()),
      mostChips(Number("coin")) {}

void Account::SetOnline(bool value) {
    // Setting the same state again does nothing, so buddies hear only real changes and the time
    // last seen is kept.
    if (std::exchange(isOnline, value) == value) return;
    lastSeenMs = Clock::UtcMs();
    const auto state = isOnline ? sfs::BuddyState::Online : sfs::BuddyState::LeftTheServer;
    TellBuddies(Action::GoOnline, {{"o", quint8(state)}, {"bv", VariableList(BuddyVariables())}});
}

void Account::SetVariables(const SFSObject& changes) {
    const SFSObject update{{"u", dbId}, {"vl", VariableList(changes)}};
    for (const auto& [name, value] : changes) variables.Put(name, value);
    // Number reads the stored value, so this has to follow the loop above. The record only rises:
    // going from 500 to 300 chips leaves it at 500.
    if (changes.ContainsKey("coin")) mostChips = std::max(mostChips, Number("coin"));
    if (room) {
        room->SendToAll(Action::SetUserVariables, update);
    } else {
        Send(Action::SetUserVariables, update);
    }
    // A change that buddies cannot see sends them nothing. Where coin changes along with
    // account_linking, they are told of coin alone.
    const SFSObject seen = SeenByBuddies(changes);
    if (seen.Size() > 0) TellBuddies(Action::SetBuddyVariables, {{"bv", VariableList(seen)}});
}

// The presence of a key is what counts; its value is not read.
bool Account::IsLinkedToSocialPlatform() const {
    const auto links = variables.Get<SFSObject>("account_linking");
    return links.ContainsKey("facebook_linked") || links.ContainsKey("play_games_linked") ||
           links.ContainsKey("apple_linked");
}

// A null variable counts as 0, and the check comes before the pointer is followed. The value
// passes through a double, so whole numbers are exact up to 2^53 and a fraction is cut off.
qint64 Account::Number(const QString& name) const {
    return variables.IsNull(name) ? 0 : qint64(variables.Value(name)->ToJsonValue().toDouble());
}

// Goes through SetVariables so that the client, the room and the buddies hear of the new total,
// not of the amount added.
void Account::AddTo(const QString& name, qint64 amount) {
    SetVariables({{name, Number(name) + amount}});
}

void Account::Push(const QString& cmd, const SFSObject& params) {
    // Only extension calls can be withheld; the messages that go straight through Send are not
    // affected.
    if (!server.faults.withheldPushes.contains(cmd)) Send(Action::CallExtension, {{"c", cmd}, {"p", params}});
}

// This account is the receiver. The sender's id and full user entry travel along with the message.
void Account::SendPrivateMessage(const Account& sender, const QString& text, const std::optional<SFSObject>& data) {
    Send(Action::GenericMessage,
         ChatMessage(sfs::MessageKind::Private, text, data).Put("u", sender.dbId).Put("sd", sender.AsUser()));
}

void Account::SendAdminMessage(const QString& text, const std::optional<SFSObject>& data) {
    Send(Action::GenericMessage, ChatMessage(sfs::MessageKind::Admin, text, data));
}

void Account::SendModeratorMessage(const QString& text) {
    Send(Action::GenericMessage, ChatMessage(sfs::MessageKind::Moderator, text, {}));
}

void Account::SubscribeToGroup(const QString& group) {
    Send(Action::SubscribeRoomGroup, {{"g", group}, {"rl", server.RoomsOfGroup(group)}});
}

void Account::Send(Action action, const SFSObject& data) {
    if (session) session->Send(action, data);
}

void Account::Refuse(Action action, const Refusal& refusal) {
    if (session) session->Refuse(action, refusal);
}

void Account::SendBytes(const QByteArray& bytes) {
    if (session) session->SendBytes(bytes);
}

void Account::LeaveRoom() {
    if (!room) return;
    room->Remove(*this);
    // The client gets the lobby's rooms anew once it is out of the room. OnSignedOut calls Remove
    // directly instead, as it has no client left to tell.
    SubscribeToGroup(lobbyGroup);
}

void Account::AddBuddy(Account& other) {
    // Friendship is mutual, and the insertion ends the recursion: A adds B, B adds A, and A's
    // second call finds B already there and returns. The id must therefore be inserted before the
    // other side is called.
    if (&other == this || !buddies.insert(other.dbId).second) return;
    Send(Action::AddBuddy, {{"bn", other.AsBuddy()}});
    other.AddBuddy(*this);
}

void Account::RemoveBuddy(Account& other) {
    // Ends in the same way as AddBuddy: the erasure comes first, so the call that comes back finds
    // nothing to erase.
    if (buddies.erase(other.dbId) == 0) return;
    Send(Action::RemoveBuddy, {{"bn", other.UserName()}});
    other.RemoveBuddy(*this);
}

void Account::Disconnect(sfs::DisconnectionCode reason) {
    // The reason has to go out before the line is closed. DropLine alone closes it without a word.
    Send(Action::ClientDisconnection, {{"dr", quint8(reason)}});
    DropLine();
}

void Account::DropLine() {
    if (session) session->Close();
}

void Account::OnSignedIn(Session& from) {
    // The time sent can be shifted by a fault setting, to try a client whose clock disagrees with
    // the server's.
    SFSObject settings =
        server.fixtures.Get<SFSObject>("settings").Put("serverTime", Clock::UtcMs() + server.faults.clockAheadMs);
    SFSObject data = server.fixtures.Get<SFSObject>("account");
    SFSObject notifications = server.fixtures.Get<SFSObject>("notifications");
    Merge(data, accountData);
    // Asked while still unconnected, so that what the features set travels with the first update.
    server.Tell(&Feature::BeforeSignIn, *this);
    server.Tell(&Feature::AddGameSettings, *this, settings);
    server.Tell(&Feature::AddAccountData, *this, data);
    server.Tell(&Feature::AddNotifications, *this, notifications);

    // From here on Send reaches the client. Variables set by a feature before this were stored but
    // not sent, and the full list below carries them.
    session = &from;
    Send(Action::SetUserVariables, {{"u", dbId}, {"vl", VariableList(variables)}});
    Push("setgamesettings", settings);
    Push("setaccountdata", data);
    SendBuddyList();
    Push("setnotifications", notifications);
    // Buddies hear of the arrival only after the client has its own variables, settings and buddy
    // list.
    SetOnline(true);
    server.Tell(&Feature::AfterSignIn, *this);
}

void Account::OnSignedOut() {
    // Cleared first, so that nothing below is written to the closed line. The room is left before
    // SetOnline, whose message to the buddies includes the room's id.
    session = nullptr;
    server.Tell(&Feature::OnSignedOut, *this);
    if (room) room->Remove(*this);
    SetOnline(false);
}

void Account::SendBuddyList() {
    SFSArray list;
    // Every id among the buddies must belong to an account that the server can find, as the result
    // is used unchecked; TellBuddies relies on this too.
    for (const int id : buddies) list.Add(server.FindAccount(id)->AsBuddy());
    // As the protocol's own server does, with my own buddy variables and the states that a buddy may be in.
    Send(Action::InitBuddyList, {{"bl", list},
                                 {"mv", VariableList(BuddyVariables())},
                                 {"bs", server.fixtures.Get<QStringList>("buddyStates")}});
}

void Account::TellBuddies(Action action, SFSObject data) {
    data.Put("bn", UserName());
    for (const int id : buddies) server.FindAccount(id)->Send(action, data);
}

// Null means no room, which buddies see as id -1. They get this one variable rather than the whole
// list.
void Account::SetRoom(Room* value, int seat) {
    room = value;
    playerId = seat;
    TellBuddies(Action::SetBuddyVariables, {{"bv", VariableList({{"gameRoomId", room ? room->Id() : -1}})}});
}

// The room and the time last seen are worked out here on each call, not kept among the variables.
SFSObject Account::BuddyVariables() const {
    return SeenByBuddies(variables).Put("gameRoomId", room ? room->Id() : -1).Put("lastSeen", lastSeenMs);
}

SFSArray Account::AsUser() const {
    // The entry is read by position, and the named short keeps the number's type, which a bare 0
    // would make an int.
    const short privilege = 0;
    return SFSArray().Add(dbId).Add(UserName()).Add(privilege).Add(short(playerId)).Add(VariableList(variables));
}

SFSArray Account::AsBuddy() const {
    const bool isBlocked = false;
    // An offline buddy is listed with id -1, so the name is what identifies it.
    return SFSArray().Add(isOnline ? dbId : -1).Add(UserName()).Add(isBlocked).Add(VariableList(BuddyVariables()));
}

}  // namespace tessel::devserver
