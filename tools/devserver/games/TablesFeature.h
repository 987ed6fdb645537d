#pragma once

#include <map>

#include "devserver/Feature.h"
#include "devserver/games/Table.h"

namespace tessel::devserver {

/// Every table of the server, and the ways to one: quick play, a private table, a buddy's table and coming back.
class TablesFeature : public Feature {
public:
    explicit TablesFeature(DevServer& server);

    TableScript script;
    /// Told once the stakes are taken, with every seat at place 0.
    std::vector<std::function<void(Table&, const std::vector<Standing>&)>> onGameStarted;
    /// Told after the rewards are paid.
    std::vector<std::function<void(Table&, const std::vector<Standing>&)>> onGameFinished;

    /// An empty table. Other players start to come once somebody is admitted. Throws for a game that is not served.
    Table& Open(TableSetup setup);
    /// Sends everybody back to the lobby, in the next Poll. Use it instead of removing a table's room.
    void Close(Table& table);
    /// Null for an account that is at no table.
    Table* TableOf(const Account& account);
    /// The table whose game keeps a seat for the account, also while its line is lost; null when there is none.
    Table* TableKeepingSeatFor(const Account& account);

    /// One of the regulars, at no table and able to pay `stake`.
    Account& IdleBot(int stake = 0);
    bool IsBot(const Account& account) const { return std::ranges::count(bots, &account) > 0; }
    /// "gameTableSettings".
    SFSObject Settings() const;

    void AddAccountData(Account& account, SFSObject& data) override;
    void OnSignedOut(Account& account) override;
    void OnLeftRoom(Account& account, Room& room, int playerId) override;

private:
    void QuickPlay(Account& sender, const SFSObject& params);
    void CreatePrivateTable(Account& sender, const SFSObject& params);
    void Join(Account& sender, const SFSObject& params);
    void Reconnect(Account& sender, const SFSObject& params);
    void SendGift(Account& sender, const SFSObject& params);
    void Leave(Account& sender, const SFSObject& params);
    void OnTableCommand(const QString& cmd, std::function<void(Table&, Account&, const SFSObject&)> handler);

    /// The first stake of `list` that fits the request. Tells the sender when there is none, or it is too high.
    std::optional<SFSObject> ChooseGroup(Account& sender, const QString& list, const SFSObject& request);
    Table* Find(int roomId);

    std::map<int, std::unique_ptr<Table>> tables;
    std::vector<Account*> bots;
};

}  // namespace tessel::devserver
