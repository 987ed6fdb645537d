/*
 * Keeps the members of one room and tells them what changes in it. The seat number is stored in
 * the account, so seats are found by searching the members: 1 and up is a seat, -1 a spectator,
 * and 0 is given to everyone in a room that is no game. Whether a message goes out before or after
 * the member list changes decides who hears it.
 */
#include "devserver/Room.h"

#include "devserver/DevServer.h"

namespace tessel::devserver {

using sfs::Action;

void Room::SetVariables(const SFSObject& changes) {
    for (const auto& [name, value] : changes) options.variables.Put(name, value);
    SendToAll(Action::SetRoomVariables, {{"r", id}, {"vl", VariableList(changes)}});
}

Account* Room::AtSeat(int playerId) const {
    const auto found = std::ranges::find(members, playerId, &Account::PlayerId);
    return found == members.end() ? nullptr : *found;
}

std::optional<int> Room::FreeSeat() const {
    for (int seat = 1; seat <= options.maxUsers; ++seat) {
        if (!AtSeat(seat)) return seat;
    }
    return std::nullopt;
}

void Room::Join(Account& account, std::optional<int> playerId) {
    if (account.room) account.room->Remove(account);
    // Runs after Remove, so a seat the account held in this very room is free again. With seats 1
    // and 3 taken the newcomer gets 2; with all of them taken, -1.
    account.SetRoom(this, options.isGame ? playerId.value_or(FreeSeat().value_or(spectator)) : 0);
    SendToAll(Action::UserEnterRoom, {{"r", id}, {"u", account.AsUser()}});
    // Added only after the announcement, so the newcomer is not told of its own entry. It gets the
    // full list, itself included, with JoinRoom.
    members.push_back(&account);

    SFSArray users;
    for (const Account* member : members) users.Add(member->AsUser());
    account.Send(Action::JoinRoom, {{"r", Describe()}, {"ul", users}});
}

void Room::SeatSpectator(Account& account, int playerId) {
    account.playerId = playerId;
    SendToAll(Action::SpectatorToPlayer, {{"r", id}, {"u", account.DbId()}, {"p", short(playerId)}});
}

void Room::Remove(Account& account) {
    if (account.room != this) return;
    // Read before SetRoom clears it, because the features are told which seat was left.
    const int seat = account.playerId;
    SendToAll(Action::UserExitRoom, {{"r", id}, {"u", account.DbId()}});
    std::erase(members, &account);
    account.SetRoom(nullptr, 0);
    server.Tell(&Feature::OnLeftRoom, account, *this, seat);
}

void Room::Broadcast(const QString& cmd, const SFSObject& params, const Account* except) {
    for (Account* member : members) {
        if (member != except) member->Push(cmd, params);
    }
}

void Room::Say(const Account& sender, const QString& text, const std::optional<SFSObject>& data) {
    SendToAll(Action::GenericMessage,
              ChatMessage(sfs::MessageKind::Public, text, data).Put("r", id).Put("u", sender.DbId()));
}

void Room::SendToAll(Action action, const SFSObject& data) {
    for (Account* member : members) member->Send(action, data);
}

SFSArray Room::Describe() const {
    const bool isHidden = false;
    const bool hasPassword = false;
    const auto watching = std::ranges::count(members, spectator, &Account::PlayerId);
    // The fields carry no names, so their order must stay. Six members of whom two watch give 4
    // players and, in a game, 2 spectators.
    SFSArray fields;
    fields.Add(id)
        .Add(QString("room-%1").arg(id))
        .Add(options.group)
        .Add(options.isGame)
        .Add(isHidden)
        .Add(hasPassword);
    fields.Add(short(std::ssize(members) - watching)).Add(short(options.maxUsers)).Add(VariableList(options.variables));
    if (options.isGame) fields.Add(short(watching)).Add(short(options.maxSpectators));
    return fields;
}

}  // namespace tessel::devserver
