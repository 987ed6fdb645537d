/*
 * Takes a player through a tournament of single games, one per stage, with the whole state of the
 * entry in the account's "knockout" variable. Start charges the fee and writes the entry;
 * JoinQueue waits and then calls Match, which opens a table and seats the player with bots. The
 * end of the game, or leaving during it, leads to Advance, which takes a life, moves to the next
 * stage or grants the prize. The contestants map links a table's room to its player, and whichever
 * handler settles the game removes the link, so that a stage counts once.
 */
#include "devserver/features/KnockoutFeature.h"

#include "devserver/DevServer.h"
#include "devserver/Room.h"
#include "devserver/features/GoodsFeature.h"
#include "devserver/features/StoreFeature.h"
#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

enum Outcome { winner = 1, replay = 2, knockedOut = 3 };

constexpr int chipProduct = 1;
constexpr int lifeProduct = 9;
constexpr int knockoutReward = 11;

SFSObject Entry(const Account& account) {
    return account.Variables().Get<SFSObject>("knockout");
}

// An entry ends by setting the variable to null, so null and absent both have to read as no entry
// here.
bool HasEntry(const Account& account) {
    return !account.Variables().IsNull("knockout");
}

/// What a finished game means for an entry; a seat without one only wins or goes out.
Outcome OutcomeOf(const Account* account, int place) {
    // Expects the number of lives before this loss is deducted: with 2 left the player may replay
    // the stage on the last one, with 1 left the loss ends the run.
    if (place == 1) return winner;
    if (!account || !HasEntry(*account)) return knockedOut;
    return Entry(*account).Get<int>("health_count") > 1 ? replay : knockedOut;
}

const RegisterFeature<KnockoutFeature> registration;

}  // namespace

KnockoutFeature::KnockoutFeature(DevServer& server) : Feature(server) {
    server.OnCommand("start_knockout", this, &KnockoutFeature::Start);
    server.OnCommand("join_knockout_queue", this, &KnockoutFeature::JoinQueue);
    server.OnCommand("leave_knockout_queue", this, &KnockoutFeature::LeaveQueue);
    server.OnCommand("delete_knockout", this, &KnockoutFeature::Delete);
}

void KnockoutFeature::OnStarted() {
    server.Get<TablesFeature>().onGameFinished.push_back(
        [this](Table& table, const std::vector<Standing>& standings) { OnGameFinished(table, standings); });
    server.Get<StoreFeature>().offerSources[lifeProduct] = [this](Account& buyer, int) { return LifeOffer(buyer); };
}

// Offers nothing without an entry, or when its bet or stage has no price in the settings. The bet
// index picks the price list and the stage the price within it, so stage 2 costs the third amount.
SFSArray KnockoutFeature::LifeOffer(const Account& buyer) const {
    if (!HasEntry(buyer)) return {};
    const SFSObject entry = Entry(buyer);
    const auto bets = Config().Get<SFSArray>("bets");
    const int bet = entry.Get<int>("knockout_bet_index");
    const auto prices = bet >= 0 && bet < bets.Size()
                            ? bets.GetSFSObject(bet).Get<std::vector<qint64>>("exchangeAmounts")
                            : std::vector<qint64>();
    const int stage = entry.Get<int>("knockout_index");
    if (stage < 0 || stage >= std::ssize(prices)) return {};
    // One life, at the price of the stage reached.
    return SFSArray().Add(SFSObject{{"money", prices[size_t(stage)]}, {"durationMs", qint64(1)}});
}

SFSObject KnockoutFeature::Config() const {
    return server.fixtures.Get<SFSObject>("settings").Get<SFSObject>("knockout");
}

SFSObject KnockoutFeature::Fixture() const {
    return server.fixtures.Get<SFSObject>("knockoutTables");
}

// Entering

void KnockoutFeature::Start(Account& sender, const SFSObject& params) {
    const SFSObject config = Config();
    const auto bets = config.Get<SFSArray>("bets");
    const int index = params.Require<int>("betAmountIndex");
    if (params.Require<int>("knockoutId") != config.Get<int>("knockoutId") || index < 0 || index >= bets.Size()) return;
    // Only an entry with lives left blocks a new start. One that has run out is overwritten below,
    // and the fee is paid again.
    if (HasEntry(sender) && Entry(sender).Get<int>("health_count") > 0) return;
    const qint64 fee = bets.GetSFSObject(index).Get<qint64>("betAmount");
    if (sender.Number("coin") < fee) return;

    sender.AddTo("coin", -fee);
    const int lives = config.Get<int>("defaultHealth");
    // The prize is fixed on entry: a fee of 1000 and a multiplier of 8 make 8000, which Advance
    // pays from the entry without reading the settings again.
    sender.SetVariables({{"knockout", SFSObject{{"knockout_index", 0},
                                                {"stage_count", config.Get<int>("stageCount")},
                                                {"reward_multiplier", config.Get<int>("rewardMultiplier")},
                                                {"reward_amount", fee * config.Get<int>("rewardMultiplier")},
                                                {"health_count", lives},
                                                {"max_health_count", lives},
                                                {"buy_health_date", qint64(0)},
                                                {"knockout_bet_index", index}}}});
}

void KnockoutFeature::Delete(Account& sender, const SFSObject&) {
    // Without this, the timer from JoinQueue would still match a player who no longer has an
    // entry.
    queued.erase(&sender);
    if (HasEntry(sender)) sender.SetVariables({{"knockout", sfs::SFSValue()}});
}

// The queue

void KnockoutFeature::JoinQueue(Account& sender, const SFSObject&) {
    if (!HasEntry(sender) || Entry(sender).Get<int>("health_count") < 1) return;
    queued.insert(&sender);
    server.After(Fixture().Get<double>("matchSeconds"), this, [this, &sender] {
        // Leaving the queue, deleting the entry and signing out all just erase the player from the
        // set; the timer still fires, and the result of erase tells whether anyone is still
        // waiting.
        if (queued.erase(&sender) > 0) Match(sender);
    });
}

void KnockoutFeature::LeaveQueue(Account& sender, const SFSObject&) {
    const bool isSuccess = queued.erase(&sender) > 0;
    sender.Push("leave_knockout_queue", {{"isSuccess", isSuccess}});
}

std::vector<Account*> KnockoutFeature::Rivals(int count) {
    std::vector<Account*> chosen;
    for (Account* rival : rivals) {
        // A rival chosen for a table has no room until seated, so the room alone does not show
        // that it is taken; reserved covers that gap.
        if (std::ssize(chosen) < count && !rival->CurrentRoom() && !reserved.contains(rival)) chosen.push_back(rival);
    }
    const auto regulars = server.fixtures.Get<SFSArray>("tablePlayers");
    while (std::ssize(chosen) < count) {
        // Goes round the list of regulars as more bots are needed: with 20 regulars and 23 bots
        // made, the next one copies index 3. The list must not be empty, as its size is the
        // divisor.
        const SFSObject variables = regulars.GetSFSObject(int(rivals.size()) % regulars.Size());
        rivals.push_back(&server.AddBot(variables.Get<QString>("name"), variables));
        chosen.push_back(rivals.back());
    }
    return chosen;
}

void KnockoutFeature::Match(Account& player) {
    const SFSObject config = Config();
    const SFSObject fixture = Fixture();
    TablesFeature& tables = server.Get<TablesFeature>();
    TableSetup setup{.gameType = GAME_TYPES(config.Get<int>("gameType")), .roomType = ROOM_TYPE::KNOCKOUT};
    // Only finishType 1 limits the rounds, and a count set in the script of the tables goes before
    // the fixture's. Other types pass 0.
    setup.roundCount =
        config.Get<int>("finishType") == 1 ? tables.script.roundCount.value_or(fixture.Get<int>("roundCount")) : 0;
    setup.finishMax = fixture.Get<int>("finishMax");
    setup.playsOnce = true;
    setup.completeRow = [](const Standing& standing, SFSObject& row) {
        row.Put("knockoutState", int(OutcomeOf(standing.account, standing.place)));
    };
    Table& table = tables.Open(setup);

    // One seat stays free for the player.
    const std::vector<Account*> seated = Rivals(table.Kind().seats - 1);
    SFSArray profiles;
    const auto profileOf = [](const Account& account) {
        return SFSObject{{"dbId", account.DbId()},
                         {"name", account.DisplayName()},
                         {"profilePhoto", account.Variables().Get<QString>("profilePhoto")}};
    };
    // The server lists the player among the rivals, not always first.
    for (size_t index = 0; index < seated.size(); ++index) {
        // Puts the player second: with three rivals the order is rival, player, rival, rival.
        if (index == 1) profiles.Add(profileOf(player));
        profiles.Add(profileOf(*seated[index]));
        // Held until the seats are filled below, so that another match made in the meantime does
        // not pick the same bot.
        reserved.insert(seated[index]);
    }
    // With fewer than two rivals the loop never reaches index 1, so the player is added here.
    if (seated.size() < 2) profiles.Add(profileOf(player));
    player.Push("knockout_matched", {{"profiles", profiles}});

    contestants[table.TheRoom().Id()] = &player;
    server.After(fixture.Get<double>("seatSeconds"), &table, [this, &table, &player, seated] {
        table.Admit(player);
        for (Account* rival : seated) {
            reserved.erase(rival);
            table.Admit(*rival);
        }
    });
}

// After a stage

void KnockoutFeature::OnGameFinished(Table& table, const std::vector<Standing>& standings) {
    // The hook reports the games of other kinds of table too.
    if (table.Setup().roomType != ROOM_TYPE::KNOCKOUT) return;
    Account* contestant = contestants.contains(table.TheRoom().Id()) ? contestants[table.TheRoom().Id()] : nullptr;
    // Removed before the result is applied, so that leaving the room afterwards does not cost a
    // life as well.
    contestants.erase(table.TheRoom().Id());
    for (const Standing& standing : standings) {
        if (standing.account && standing.account == contestant && HasEntry(*contestant))
            Advance(*contestant, OutcomeOf(contestant, standing.place) == winner);
    }
}

void KnockoutFeature::OnLeftRoom(Account& account, Room& room, int) {
    const auto found = contestants.find(room.Id());
    // Bots leave these rooms too, but only the player for whom the table was opened can lose a
    // stage by it.
    if (found == contestants.end() || found->second != &account) return;
    // Giving up the seat during the game loses the stage; before it, nothing is lost.
    const bool isPlaying = room.Variables().Get<bool>("isPlaying");
    contestants.erase(found);
    if (isPlaying && HasEntry(account)) Advance(account, false);
}

void KnockoutFeature::Advance(Account& player, bool hasWon) {
    // Works on a copy; nothing changes for the player until SetVariables stores it.
    SFSObject entry = Entry(player);
    if (!hasWon) {
        // A loss leaves knockout_index alone, so the player repeats the same stage. With no lives
        // left the entry still stays, because LifeOffer needs its bet and stage to price another
        // one.
        const int lives = std::max(entry.Get<int>("health_count") - 1, 0);
        entry.Put("health_count", lives);
        if (lives == 0) entry.Put("buy_health_date", Clock::UtcMs() + Fixture().Get<qint64>("buyLifeMs"));
        return player.SetVariables({{"knockout", entry}});
    }

    // Stages count from 0: of three, winning stage 1 stores 2, while winning stage 2 gives 3,
    // which is no longer below stage_count and ends the tournament.
    const int stage = entry.Get<int>("knockout_index") + 1;
    if (stage < entry.Get<int>("stage_count")) {
        entry.Put("knockout_index", stage);
        return player.SetVariables({{"knockout", entry}});
    }
    // The last stage is won: the entry ends and its prize waits to be collected.
    player.SetVariables({{"knockout", sfs::SFSValue()}});
    SFSObject reward{{"type", knockoutReward},
                     {"rewards", SFSArray().Add(SFSObject{{"productType", chipProduct},
                                                          {"value2", entry.Get<qint64>("reward_amount")}})}};
    // Grant supplies the id, so it has to run before the push for the player's message to carry
    // it.
    reward.Put("id", server.Get<GoodsFeature>().Grant(player, reward));
    player.Push("add_reward_claim", reward);
}

}  // namespace tessel::devserver
