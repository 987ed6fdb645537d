/*
 * Routes the players' commands to tables and owns those tables, keyed by the id of their room.
 * Quick play and private games pick a group from the settings, turn it into a TableSetup, open a
 * table if needed and admit the sender. Commands for a running game go through OnTableCommand,
 * which looks up the table by the sender's current room. Tables leave the map through Close, which
 * defers the removal. The bots live here too, so that they can be reused from table to table.
 */
#include "devserver/games/TablesFeature.h"

#include "devserver/DevServer.h"

namespace tessel::devserver {
namespace {

// Codes sent to the client: the first with a refused room join, the other two as "errorCode" of
// "leave_room_failed".
constexpr int roomIsFull = 20;
constexpr int alreadyLeft = 1;
constexpr int isPlayingMismatch = 2;

const RegisterFeature<TablesFeature> registration;

// Null when no such game is registered. The pointer leads into the vector of GameKinds, so adding
// a kind afterwards may invalidate it.
const GameKind* FindKind(GAME_TYPES type) {
    const auto kind = std::ranges::find(GameKinds(), type, &GameKind::type);
    return kind == GameKinds().end() ? nullptr : &*kind;
}

// A group id in the request decides alone. Without one the game type is compared, and a request
// that names neither gets BIDDING.
bool Fits(const SFSObject& group, const SFSObject& request) {
    if (const auto groupId = request.Find<QString>("groupId")) return group.Get<QString>("gameGroupId") == *groupId;
    return group.Get<int>("gameType") == request.Find<int>("gameType").value_or(int(GAME_TYPES::BIDDING));
}

}  // namespace

// Created on the first call, so other files can add their kinds during static initialisation, in
// whatever order that runs.
std::vector<GameKind>& GameKinds() {
    static std::vector<GameKind> kinds;
    return kinds;
}

TablesFeature::TablesFeature(DevServer& server) : Feature(server) {
    server.OnCommand("quickplay", this, &TablesFeature::QuickPlay);
    server.OnCommand("createdynamicprivategame", this, &TablesFeature::CreatePrivateTable);
    server.OnCommand("joingame", this, &TablesFeature::Join);
    server.OnCommand("reconnectgame", this, &TablesFeature::Reconnect);
    server.OnCommand("custom_leave_game", this, &TablesFeature::Leave);
    server.OnCommand("sendgift", this, &TablesFeature::SendGift);
    OnTableCommand("startgame", [](Table& table, Account& sender, const SFSObject&) { table.OnStartRequest(sender); });
    OnTableCommand("sit_back", [](Table& table, Account& sender, const SFSObject&) { table.OnSitBack(sender); });
    OnTableCommand("kickuserfromgameroom", [](Table& table, Account& sender, const SFSObject& params) {
        table.OnKick(sender, params.Get<int>("userId"));
    });

    // The commands are collected once, here: a kind added after this constructor would get no
    // moves through. Games may share a command, hence the removal of duplicates; the table's own
    // game then interprets it.
    QStringList moves;
    for (const GameKind& kind : GameKinds()) moves += kind.moveCommands;
    moves.removeDuplicates();
    for (const QString& cmd : moves) {
        OnTableCommand(
            cmd, [cmd](Table& table, Account& sender, const SFSObject& params) { table.OnMove(sender, cmd, params); });
    }
}

// A command from an account that is at no table is dropped without an answer.
void TablesFeature::OnTableCommand(const QString& cmd,
                                   std::function<void(Table&, Account&, const SFSObject&)> handler) {
    server.OnCommand(cmd, [this, handler](Account& sender, const SFSObject& params) {
        if (Table* table = TableOf(sender)) handler(*table, sender, params);
    });
}

SFSObject TablesFeature::Settings() const {
    return server.fixtures.Get<SFSObject>("settings").Get<SFSObject>("gameTableSettings");
}

Table& TablesFeature::Open(TableSetup setup) {
    const GameKind* kind = Require(FindKind(setup.gameType), "The rules of this game");
    // A scripted count above zero also turns a game played to a score into one of that many
    // rounds.
    setup.roundCount = script.roundCount.value_or(setup.roundCount);
    auto table = std::make_unique<Table>(server, *this, *kind, std::move(setup));
    const int roomId = table->TheRoom().Id();
    return *(tables[roomId] = std::move(table));
}

// Deferred because the caller may be running inside the table, which an immediate erase would
// destroy under it. The table goes before its room, so a departure caused by removing the room
// finds no table in OnLeftRoom.
void TablesFeature::Close(Table& table) {
    server.After(0, &table, [this, &room = table.TheRoom()] {
        tables.erase(room.Id());
        server.RemoveRoom(room);
    });
}

Table* TablesFeature::Find(int roomId) {
    const auto found = tables.find(roomId);
    return found == tables.end() ? nullptr : found->second.get();
}

Table* TablesFeature::TableOf(const Account& account) {
    return account.CurrentRoom() ? Find(account.CurrentRoom()->Id()) : nullptr;
}

Table* TablesFeature::TableKeepingSeatFor(const Account& account) {
    const auto keeps =
        std::ranges::find_if(tables, [&](const auto& table) { return table.second->KeepsSeatFor(account); });
    return keeps == tables.end() ? nullptr : keeps->second.get();
}

// Until there is one bot for each row of "tablePlayers", a new one is added even if another is
// idle. After that idle ones are reused, and the rows repeat when none is free: with 3 rows, the
// fifth bot takes row 4 % 3 = 1, the second.
Account& TablesFeature::IdleBot(int stake) {
    const auto regulars = server.fixtures.Get<SFSArray>("tablePlayers");
    auto idle = std::ranges::find(bots, nullptr, &Account::CurrentRoom);
    if (std::ssize(bots) < regulars.Size() || idle == bots.end()) {
        const SFSObject variables = regulars.GetSFSObject(int(bots.size()) % regulars.Size());
        idle = bots.insert(bots.end(), &server.AddBot(variables.Get<QString>("name"), variables));
    }
    // With 400 coins and a stake of 1000, the bot gets 10000 more and holds 10400.
    if ((*idle)->Number("coin") < stake) (*idle)->AddTo("coin", qint64(stake) * 10);
    return **idle;
}

// The ways to a table

std::optional<SFSObject> TablesFeature::ChooseGroup(Account& sender, const QString& list, const SFSObject& request) {
    for (const sfs::SFSValue& entry : server.fixtures.Get<SFSObject>("settings").Get<SFSArray>(list)) {
        const SFSObject& group = entry.As<SFSObject>();
        // Groups whose game has no registered kind are passed over, which keeps Open from throwing
        // later.
        if (!Fits(group, request) || !FindKind(GAME_TYPES(group.Get<int>("gameType")))) continue;
        // The first fitting group settles it: a sender who cannot afford it is told so, and no
        // cheaper one is tried. An entrance of 5000 with a bet of 1000 takes 5000 coins.
        if (sender.Number("coin") >= std::max(group.Get<int>("enteranceCoin"), group.Get<int>("betAmount")))
            return group;
        sender.Push("notEnoughCoin");
        return std::nullopt;
    }
    sender.Push("gameroomclosed");
    return std::nullopt;
}

void TablesFeature::QuickPlay(Account& sender, const SFSObject& params) {
    const std::optional<SFSObject> group = ChooseGroup(sender, "publicRooms", params);
    if (!group) return;
    const TableSetup setup = TableSetup::FromGroup(*group, ROOM_TYPE::PUBLIC);
    for (const auto& [roomId, table] : tables) {
        // The sender's present table is left out, so asking again from a table leads to a
        // different one.
        const bool isAnother = table.get() != TableOf(sender);
        if (isAnother && table->Setup().groupId == setup.groupId && table->HasSeatToOffer())
            return table->Admit(sender);
    }
    Open(setup).Admit(sender);
}

void TablesFeature::CreatePrivateTable(Account& sender, const SFSObject& params) {
    const std::optional<SFSObject> group = ChooseGroup(sender, "privateRooms", params);
    if (!group) return;
    TableSetup setup = TableSetup::FromGroup(*group, ROOM_TYPE::PRIVATE, params.Get<int>("finishScoreIndex"));
    setup.creatorId = sender.DbId();
    Open(setup).Admit(sender);
}

// Coins are checked only while the table has a seat to offer. A full table still admits an account
// whose seat it keeps, and anybody if it is not private. At a full private table the refusal
// depends on whether the game has begun.
void TablesFeature::Join(Account& sender, const SFSObject& params) {
    const int roomId = params.Get<int>("gameRoomId");
    Table* table = Find(roomId);
    if (!table) {
        // Any other kind of room is its own feature's affair.
        if (!server.FindRoom(roomId)) sender.Push("gameroomclosed");
    } else if (table->HasSeatToOffer() && sender.Number("coin") < table->Setup().betAmount) {
        sender.Push("notEnoughCoin");
    } else if (table->HasSeatToOffer() || table->KeepsSeatFor(sender) ||
               table->Setup().roomType != ROOM_TYPE::PRIVATE) {
        table->Admit(sender);
    } else if (table->IsPlaying()) {
        sender.Push("gamealreadystarted");
    } else {
        sender.Refuse(sfs::Action::JoinRoom, {roomIsFull, {"table"}});
    }
}

// Only for a seat that is still kept. A table that exists but keeps none is answered as if it were
// closed.
void TablesFeature::Reconnect(Account& sender, const SFSObject& params) {
    Table* table = Find(params.Get<int>("gameRoomId"));
    if (!table || !table->KeepsSeatFor(sender)) return sender.Push("gameroomclosed");
    table->Admit(sender);
}

// The sender's app shows the gift by itself.
void TablesFeature::SendGift(Account& sender, const SFSObject& params) {
    if (!sender.CurrentRoom()) return;
    const qint64 receivers = std::ssize(params.Require<std::vector<int>>("toPlayers"));
    for (const sfs::SFSValue& entry : server.fixtures.Require<SFSObject>("settings").Require<SFSArray>("gifts")) {
        const SFSObject gift = entry.As<SFSObject>();
        // The price counts per receiver, so a gift of 50 for three players costs 150. An unknown
        // gift, or one the sender cannot pay for, is ignored without a message.
        const qint64 cost = receivers * gift.Get<int>("price");
        if (gift.Get<int>("id") != params.Get<int>("giftId") || cost > sender.Number("coin")) continue;
        sender.AddTo("coin", -cost);
        sender.CurrentRoom()->Broadcast("sendgift", params, &sender);
    }
}

void TablesFeature::Leave(Account& sender, const SFSObject& params) {
    if (!sender.CurrentRoom()) return sender.Push("leave_room_failed", {{"errorCode", alreadyLeft}});
    const Table* table = TableOf(sender);
    // The request has to say that a game is on if one is, so nobody drops out of a game by a
    // request made before it began.
    if (table && table->IsPlaying() && !params.Get<bool>("isPlaying")) {
        return sender.Push("leave_room_failed", {{"errorCode", isPlayingMismatch}});
    }
    sender.LeaveRoom();
}

void TablesFeature::AddAccountData(Account& account, SFSObject& data) {
    for (const auto& [roomId, table] : tables) {
        if (table->KeepsSeatFor(account)) data.Put("incompleteGame", SFSObject{{"incompleteRoomId", roomId}});
    }
}

void TablesFeature::OnSignedOut(Account& account) {
    if (Table* table = TableOf(account)) table->OnSignedOut(account);
}

void TablesFeature::OnLeftRoom(Account& account, Room& room, int playerId) {
    // Looked up by the room that was left, since the account's current room may no longer be that
    // one.
    if (Table* table = Find(room.Id())) table->OnLeft(account, playerId);
}

}  // namespace tessel::devserver
