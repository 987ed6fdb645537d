#pragma once

#include <map>
#include <set>

#include "devserver/Feature.h"

namespace tessel::devserver {

class Table;
struct Standing;

/// The running knockout tournament: entries kept in the player's "knockout" variable, a queue that matches each stage
/// with regulars, a table of one game per stage, and lives lost, bought or started over.
class KnockoutFeature : public Feature {
public:
    explicit KnockoutFeature(DevServer& server);

    void OnStarted() override;
    void OnSignedOut(Account& account) override { queued.erase(&account); }
    void OnLeftRoom(Account& account, Room& room, int playerId) override;

private:
    void Start(Account& sender, const SFSObject& params);
    void JoinQueue(Account& sender, const SFSObject& params);
    void LeaveQueue(Account& sender, const SFSObject& params);
    void Delete(Account& sender, const SFSObject& params);
    void Match(Account& player);
    void OnGameFinished(Table& table, const std::vector<Standing>& standings);
    void Advance(Account& player, bool hasWon);
    /// The price of one more life, as "exchange_product" reads it.
    SFSArray LifeOffer(const Account& buyer) const;

    /// "knockout" of the game settings.
    SFSObject Config() const;
    /// This feature's own section of the fixtures.
    SFSObject Fixture() const;
    /// Regulars who sit at no table, made when there are too few.
    std::vector<Account*> Rivals(int count);

    std::set<Account*> queued;
    std::vector<Account*> rivals;
    std::set<Account*> reserved;
    /// The player for whom each tournament table was opened, by its room.
    std::map<int, Account*> contestants;
};

}  // namespace tessel::devserver
