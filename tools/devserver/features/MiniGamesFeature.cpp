/*
 * Runs three chip games on config read from the server's fixtures. A play passes through Scripted,
 * then a check that the player's configIndex matches the fixture's, then a check of the choice and
 * the balance; only then do chips move, and the result is pushed last. Spins and scratch cards are
 * over within one call. Football bets live on in two shared members, the matches and the stakes,
 * which betting fills and SettleMatch pays out from. Big slot wins also go to the accounts that
 * subscribed to the slot channel.
 */
#include "devserver/features/MiniGamesFeature.h"

#include "devserver/Account.h"
#include "devserver/DevServer.h"
#include "devserver/features/GoodsFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

// The one channel that "si" and "usi" react to; big wins carry the same number in "ch".
constexpr int slotChannel = 0;
constexpr short success = 0;
constexpr short failed = 1;
// Told when the player's configIndex differs from the fixture's, before any chips have moved, so
// the play costs nothing.
constexpr short configUpdated = 2;

}  // namespace

MiniGamesFeature::MiniGamesFeature(DevServer& server) : Feature(server) {
    server.OnCommand("get_slot_machine_config", this, &MiniGamesFeature::SendSlotConfig);
    server.OnCommand("run_slot_machine", this, &MiniGamesFeature::RunSlotMachine);
    server.OnCommand("get_scratch_n_win_config", this, &MiniGamesFeature::SendScratchConfig);
    server.OnCommand("run_scratch_n_win", this, &MiniGamesFeature::RunScratchAndWin);
    server.OnCommand("get_football_matches", this, &MiniGamesFeature::SendFootballMatches);
    server.OnCommand("make_football_bet", this, &MiniGamesFeature::MakeFootballBet);
    server.OnCommand("si", this, &MiniGamesFeature::Subscribe);
    server.OnCommand("usi", this, &MiniGamesFeature::Unsubscribe);
}

// Runs before a play reads its parameters, so a scripted answer moves no chips and uses up no
// queued stops or prizes. Withholding outranks a forced code. Both settings stay in force until
// the script is changed, unlike the queues, which lose one entry per play.
bool MiniGamesFeature::Scripted(Account& sender, const QString& cmd) {
    if (script.withholdAnswers) return true;
    if (!script.forcedResultCode) return false;
    sender.Push(cmd, {{"resultCode", *script.forcedResultCode}});
    return true;
}

SFSObject MiniGamesFeature::SlotConfig() const {
    return server.fixtures.Get<SFSObject>("slotMachine");
}

void MiniGamesFeature::SendSlotConfig(Account& sender, const SFSObject&) {
    // The answer is built key by key, not passed on whole: each strip is reduced to its list of
    // ids under "slots", and bigWinCoefficient stays on the server. The listed keys must exist in
    // the fixture, as their values are dereferenced unchecked.
    const SFSObject fixture = SlotConfig();
    SFSArray slots;
    for (const auto& strip : fixture.Get<SFSArray>("strips"))
        slots.Add(strip.As<SFSObject>().Get<std::vector<int>>("ids"));
    SFSObject answer;
    for (const char* key : {"configIndex", "isActive", "betPercentage", "betAmounts", "itemIds", "combos"})
        answer.Put(key, *fixture.Value(key));
    answer.Put("slots", slots);
    sender.Push("get_slot_machine_config", answer);
}

// Returns the highest coefficient among the matching combos, whatever their order, and 0 when none
// matches, which loses the bet. With symbols 4, 4, 7, a combo 4, 4, -1 worth 2 and a combo 4, 4, 7
// worth 10 both match, and the result is 10.
int MiniGamesFeature::Coefficient(const std::vector<int>& symbols) const {
    int best = 0;
    for (const auto& entry : SlotConfig().Get<SFSArray>("combos")) {
        const SFSObject combo = entry.As<SFSObject>();
        const auto wanted = combo.Get<std::vector<int>>("combo");
        bool matches = wanted.size() == symbols.size();
        // A -1 in a combo accepts whatever symbol that reel shows. A combo of another length than
        // the symbols never gets here, which keeps both indexes in range.
        for (size_t reel = 0; matches && reel < wanted.size(); ++reel)
            matches = wanted[reel] == -1 || wanted[reel] == symbols[reel];
        if (matches) best = std::max(best, combo.Get<int>("rewardCoefficient"));
    }
    return best;
}

void MiniGamesFeature::RunSlotMachine(Account& sender, const SFSObject& params) {
    const QString cmd = "run_slot_machine";
    if (Scripted(sender, cmd)) return;
    const SFSObject config = SlotConfig();
    if (params.Require<int>("configIndex") != config.Get<int>("configIndex")) {
        sender.Push(cmd, {{"resultCode", configUpdated}});
        return;
    }
    const auto bets = config.Get<std::vector<qint64>>("betAmounts");
    const int betIndex = params.Require<int>("betIndex");
    // The range is tested before the balance because the last test reads bets[betIndex].
    if (betIndex < 0 || betIndex >= int(bets.size()) || sender.Number("coin") < bets[betIndex]) {
        sender.Push(cmd, {{"resultCode", failed}});
        return;
    }
    std::vector<int> stops;
    std::vector<int> symbols;
    const SFSArray strips = config.Get<SFSArray>("strips");
    // Scripted stops are taken only once the spin is accepted, so a refused spin leaves them for
    // the next one.
    if (!script.slotStops.empty()) {
        stops = script.slotStops.front();
        script.slotStops.pop_front();
    }
    for (int reel = 0; reel < strips.Size(); ++reel) {
        const auto ids = strips.Get<SFSObject>(reel).Get<std::vector<int>>("ids");
        // Fills in the reels that the script leaves out: a script of one stop on a three-reel
        // machine fixes the first reel and draws the other two.
        if (int(stops.size()) <= reel) stops.push_back(server.random.Int(0, int(ids.size())));
        // A stop is a position on the strip, not a symbol. The clamp lets a scripted stop beyond
        // the strip's end read its last symbol.
        symbols.push_back(ids[std::clamp(stops[reel], 0, int(ids.size()) - 1)]);
    }
    const int coefficient = Coefficient(symbols);
    const qint64 bet = bets[betIndex];
    // Depends on the coefficient alone, so a small bet can be a big win too.
    const bool isBig = coefficient >= config.Get<int>("bigWinCoefficient");
    // The balance moves before the result is told.
    sender.AddTo("coin", bet * coefficient - bet);
    // The player is sent the stop positions, not the symbols. The coefficient applies to the whole
    // bet: a bet of 100 at coefficient 3 has just changed the balance by 300 - 100 = 200, and at 0
    // by -100.
    sender.Push(cmd,
                {{"resultCode", success}, {"rewardCoefficient", coefficient}, {"itemsIndexes", stops}, {"ib", isBig}});
    // Comes after the result, so a winner who listens to the channel gets his own result first.
    // The amount announced is the gross win, with the bet not taken off.
    if (isBig) AnnounceBigWin(sender, bet * coefficient);
}

void MiniGamesFeature::SendScratchConfig(Account& sender, const SFSObject&) {
    const SFSObject fixture = server.fixtures.Get<SFSObject>("scratchAndWin");
    sender.Push("get_scratch_n_win_config", {{"configIndex", fixture.Get<int>("configIndex")},
                                             {"isActive", fixture.Get<bool>("isActive")},
                                             {"betPercentage", fixture.Get<float>("betPercentage")},
                                             {"scratchCards", fixture.Get<SFSArray>("cards")}});
}

// Fills the card by drawing prizes and rejecting those that would reach the winning count. A
// reward of -1 makes a losing card. The other prizes must be able to fill the remaining pins at
// toWin - 1 each, or the loop never ends: with 9 pins, 5 prizes and 3 to win, a winning card needs
// 6 more spots and 4 prizes offer 8, while a losing card needs 9 and 5 prizes offer 10.
std::vector<int> MiniGamesFeature::ScratchSpots(int pins, int prizes, int toWin, int reward) {
    // The prize shows exactly as often as it takes to win; every other prize stays below that.
    std::vector<int> spots;
    if (reward >= 0) spots.assign(toWin, reward);
    std::vector<int> counts(prizes, 0);
    if (reward >= 0) counts[reward] = toWin;
    while (int(spots.size()) < pins) {
        const int prize = server.random.Int(0, prizes);
        // Rejects the draw that would bring a prize to the winning count; with 3 to win, a prize
        // already shown twice is passed over.
        if (prize == reward || counts[prize] + 1 >= toWin) continue;
        ++counts[prize];
        spots.push_back(prize);
    }
    // The winning spots were added in one block at the front, so without the shuffle they would
    // always sit in the first pins.
    server.random.Shuffle(spots);
    return spots;
}

void MiniGamesFeature::RunScratchAndWin(Account& sender, const SFSObject& params) {
    const QString cmd = "run_scratch_n_win";
    if (Scripted(sender, cmd)) return;
    const SFSObject fixture = server.fixtures.Get<SFSObject>("scratchAndWin");
    if (params.Require<int>("configIndex") != fixture.Get<int>("configIndex")) {
        sender.Push(cmd, {{"resultCode", configUpdated}});
        return;
    }
    std::optional<SFSObject> card;
    for (const auto& entry : fixture.Get<SFSArray>("cards")) {
        if (entry.As<SFSObject>().Get<int>("i") == params.Require<int>("i")) card = entry.As<SFSObject>();
    }
    // An unknown card gets price 0 only to have a value here; the next test refuses it whatever
    // the balance.
    const qint64 price = card ? card->Get<qint64>("betReward") : 0;
    if (!card || sender.Number("coin") < price) {
        sender.Push(cmd, {{"resultCode", failed}});
        return;
    }
    const SFSArray prizes = card->Get<SFSArray>("items");
    int reward =
        server.random.Chance(float(fixture.Get<double>("winChance"))) ? server.random.Int(0, prizes.Size()) : -1;
    // A scripted prize replaces the drawn one. It must be -1 or a valid index into the card's
    // items, since it indexes both the prizes and the counts in ScratchSpots.
    if (!script.scratchRewards.empty()) {
        reward = script.scratchRewards.front();
        script.scratchRewards.pop_front();
    }
    qint64 won = 0;
    if (reward >= 0) {
        const SFSObject product = prizes.Get<SFSObject>(reward).Get<SFSArray>("productItems").Get<SFSObject>(0);
        // Chips are credited for productType 1 alone, and only the prize's first product is looked
        // at. A card at 500 with a prize of 2000 changes the balance by 1500, a losing one by
        // -500.
        if (product.Get<int>("productType") == 1) won = product.Get<qint64>("value2");
    }
    // The card is paid for and its prize credited before the player sees it.
    sender.AddTo("coin", won - price);
    const int pins = card->Get<int>("numberOfPins");
    sender.Push(cmd,
                {{"resultCode", success},
                 {"itemIds", ScratchSpots(pins, prizes.Size(), card->Get<int>("numberOfRewardWinningPins"), reward)},
                 {"rewardId", reward}});
}

SFSArray& MiniGamesFeature::Matches() {
    // Copied from the fixture on first use and kept from then on, so that bets, moved kick-offs
    // and results outlast a single command. Methods that change a match edit copies, collect them
    // in a new array and assign that to the member after their loop; assigning it earlier would
    // pull the array from under the iteration.
    if (!matches) matches = server.fixtures.Get<SFSObject>("footballBets").Get<SFSArray>("matches");
    return *matches;
}

void MiniGamesFeature::SendFootballMatches(Account& sender, const SFSObject&) {
    const SFSObject fixture = server.fixtures.Get<SFSObject>("footballBets");
    SFSArray shown;
    SFSArray mine;
    for (const auto& entry : Matches()) {
        SFSObject match = entry.As<SFSObject>();
        // The countdown is told from now, as the server's clock runs.
        const qint64 closes = match.Get<qint64>("matchStartDate") - 300'000;
        // Betting closes 300'000 ms, five minutes, before kick-off: a match that starts in 12
        // minutes shows 420'000 ms left. The value goes into the copy being sent and is not
        // stored, as it would be stale by the next request.
        if (match.Get<int>("matchState") == 0)
            match.Put("betRemainingTime", std::max<qint64>(0, closes - Clock::UtcMs()));
        shown.Add(match);
        const auto found = stakes.find({sender.DbId(), match.Get<int>("id")});
        if (found == stakes.end()) continue;
        SFSArray bets;
        // Sides are numbered 0 draw, 1 home, 2 away, here as in the stakes and in betType. Only
        // those with a stake are listed.
        for (int side = 0; side < 3; ++side)
            if (found->second[side] > 0) bets.Add(SFSObject{{"givenBet", side}, {"betAmount", found->second[side]}});
        mine.Add(SFSObject{{"matchDbId", match.Get<int>("id")}, {"footballBets", bets}});
    }
    SFSObject answer;
    for (const char* key : {"configIndex", "isActive", "betPercentage", "betAmounts", "footballBetsConfigUpdate",
                            "yesterdayTotalRewards", "topTicketsMatchCount", "topBetsMatchCount"})
        answer.Put(key, *fixture.Value(key));
    answer.Put("footballBets", shown);
    answer.Put("userFootballBets", mine);
    sender.Push("get_football_matches", answer);
}

void MiniGamesFeature::MakeFootballBet(Account& sender, const SFSObject& params) {
    const QString cmd = "make_football_bet";
    if (Scripted(sender, cmd)) return;
    const SFSObject fixture = server.fixtures.Get<SFSObject>("footballBets");
    if (params.Require<int>("configIndex") != fixture.Get<int>("configIndex")) {
        sender.Push(cmd, {{"resultCode", configUpdated}});
        return;
    }
    const auto steps = fixture.Get<std::vector<qint64>>("betAmounts");
    const int stepIndex = params.Require<int>("betAmountIndex");
    const int side = params.Require<int>("betType");
    const int matchId = params.Require<int>("matchId");
    SFSArray updated;
    bool isTaken = false;
    for (const auto& entry : Matches()) {
        SFSObject match = entry.As<SFSObject>();
        // The bet must come strictly before closing time; with exactly five minutes to kick-off it
        // is refused.
        const bool isOpen =
            match.Get<int>("matchState") == 0 && match.Get<qint64>("matchStartDate") - 300'000 > Clock::UtcMs();
        const bool isValid = stepIndex >= 0 && stepIndex < int(steps.size()) && side >= 0 && side <= 2;
        // The order matters: isValid has to hold before steps[stepIndex] is read and before side
        // is used as an index below.
        if (match.Get<int>("id") == matchId && isOpen && isValid && sender.Number("coin") >= steps[stepIndex]) {
            const QString name = QStringList{"draw", "home", "away"}[side];
            match.Put(name + "BetCount", match.Get<qint64>(name + "BetCount") + 1);
            match.Put(name + "TotalBetAmount", match.Get<qint64>(name + "TotalBetAmount") + steps[stepIndex]);
            // Bets on the same side add up: two of 100 leave a stake of 200, while the match's bet
            // count grows by 2.
            stakes[{sender.DbId(), matchId}][side] += steps[stepIndex];
            sender.AddTo("coin", -steps[stepIndex]);
            isTaken = true;
        }
        updated.Add(match);
    }
    // Replaces the list even when no bet was taken; the copies are then unchanged.
    matches = updated;
    sender.Push(cmd, {{"resultCode", isTaken ? success : failed}});
}

void MiniGamesFeature::CloseBettingIn(int matchId, qint64 ms) {
    SFSArray updated;
    for (const auto& entry : Matches()) {
        SFSObject match = entry.As<SFSObject>();
        // Adds back the five minutes that closing takes off, so an ms of 2000 yields a
        // betRemainingTime of about 2000. Zero or less closes betting at once. The match state is
        // left alone, so a match that is not in state 0 stays closed.
        if (match.Get<int>("id") == matchId) match.Put("matchStartDate", Clock::UtcMs() + 300'000 + ms);
        updated.Add(match);
    }
    matches = updated;
}

void MiniGamesFeature::SettleMatch(Account& account, int matchId, int homeScore, int awayScore, bool isCanceled) {
    SFSArray updated;
    std::optional<SFSObject> settled;
    for (const auto& entry : Matches()) {
        SFSObject match = entry.As<SFSObject>();
        if (match.Get<int>("id") == matchId) {
            // Leaving state 0 is what stops further bets on this match.
            match.Put("matchState", isCanceled ? 5 : 2).Put("homeScore", homeScore).Put("awayScore", awayScore);
            settled = match;
        }
        updated.Add(match);
    }
    matches = updated;
    // Only this account's stakes are paid and removed; those of other accounts wait for their own
    // call with the same match.
    const auto found = stakes.find({account.DbId(), matchId});
    if (!settled || found == stakes.end()) return;
    // The number doubles as index into the odds and the stakes: 2-1 gives 1, 0-2 gives 2 and 1-1
    // gives 0.
    const int winner = homeScore > awayScore ? 1 : homeScore < awayScore ? 2 : 0;
    const QString odds = QStringList{"drawBet", "homeBet", "awayBet"}[winner];
    qint64 chips = 0;
    if (isCanceled) {
        for (const qint64 stake : found->second) chips += stake;
    } else {
        // The odds are a float, so the product is rounded to whole chips: a stake of 200 at 2.35
        // pays 470. Stakes on the other two sides pay nothing.
        chips = qint64(std::llround(double(found->second[winner]) * double(settled->Get<float>(odds))));
    }
    // Erased before the payout, so settling the match again pays this account nothing. A lost bet
    // ends here too, with chips at 0 and no grant.
    stakes.erase(found);
    if (chips <= 0) return;
    const SFSObject home = settled->Get<SFSObject>("homeClub");
    const SFSObject away = settled->Get<SFSObject>("awayClub");
    server.Get<GoodsFeature>().Grant(account,
                                     {{"type", isCanceled ? 4 : 5},
                                      {"rewards", SFSArray().Add(SFSObject{{"productType", 1}, {"value2", chips}})},
                                      {"details", SFSObject{{"matchId", matchId},
                                                            {"homeClubName", home.Get<QString>("name")},
                                                            {"awayClubName", away.Get<QString>("name")},
                                                            {"homeKit", home.Get<QString>("kit")},
                                                            {"awayKit", away.Get<QString>("kit")},
                                                            {"homeScore", homeScore},
                                                            {"awayScore", awayScore},
                                                            {"matchStatus", isCanceled ? 5 : 2}}}});
}

void MiniGamesFeature::Subscribe(Account& sender, const SFSObject& params) {
    // Kept by account id in a set, so subscribing twice still brings one message per win.
    if (params.Get<int>("ch") == slotChannel) slotListeners.insert(sender.DbId());
}

void MiniGamesFeature::Unsubscribe(Account& sender, const SFSObject& params) {
    if (params.Get<int>("ch") == slotChannel) slotListeners.erase(sender.DbId());
}

void MiniGamesFeature::AnnounceBigWin(Account& winner, qint64 chips) {
    SFSArray batch;
    batch.Add(SFSObject{{"n", winner.DisplayName()},
                        {"p", winner.Variables().Get<QString>("profilePhoto")},
                        {"i", winner.DbId()},
                        {"c", chips},
                        {"f", int(winner.Number("display_badge_id"))}});
    for (const int dbId : slotListeners) {
        // Accounts are looked up afresh for each win. One that is gone or offline is skipped but
        // stays subscribed, and hears of wins again once connected.
        if (Account* listener = server.FindAccount(dbId); listener && listener->IsConnected())
            listener->Push("ir", {{"ch", slotChannel}, {"p", batch}});
    }
}

const RegisterFeature<MiniGamesFeature> registration;

}  // namespace tessel::devserver
