/*
 * Runs a betting game on six horses in one shared room, as a loop of timers. The first player to
 * enter starts it: OpenBets draws the odds, MakeBet collects the stakes, StartRace settles them
 * and sends the result, and after a pause OpenBets runs again. The cycle number ties each timer to
 * the run that set it, so StartRace and OpenBets ignore calls from a run that has ended. The room
 * is kept once made, and Sync tells late arrivals what the earlier broadcasts announced.
 */
#include "devserver/features/HorseRaceFeature.h"

#include "devserver/Account.h"
#include "devserver/DevServer.h"
#include "devserver/Room.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

constexpr int horseCount = 6;
constexpr int pathSteps = 10;
const std::vector<qint64> betAmounts{100, 500, 1000, 5000};

enum ResultCode { fail = 0, successful = 1, betsClosed = 3, notEnoughCoin = 4 };

const RegisterFeature<HorseRaceFeature> registration;

}  // namespace

HorseRaceFeature::HorseRaceFeature(DevServer& server) : Feature(server) {
    server.OnCommand("joinhorserace", this, &HorseRaceFeature::Join);
    server.OnCommand("makeBet", this, &HorseRaceFeature::MakeBet);
}

void HorseRaceFeature::Join(Account& sender, const SFSObject&) {
    if (!room) {
        // Built once, together with the room, so a later change to script does not reach these
        // values. Times in script are seconds and go out as milliseconds: 8 becomes 8000.
        const SFSObject config{{"betAmounts", betAmounts},
                               {"raceTime", int(script.raceSeconds * 1000)},
                               {"betCountdown", int(script.betSeconds * 1000)},
                               {"lastWinnerHorseSize", script.latestWinnersShown},
                               {"betPercentage", 0.2f}};
        room = &server.CreateRoom({.variables = {{"roomType", 3}, {"horseRaceConfig", config}}, .maxUsers = 6});
    }
    // Must be read before Join, which makes the sender a member; read afterwards, the room would
    // not look empty and no cycle would start.
    const bool isFirst = room->Members().empty();
    room->Join(sender);
    if (isFirst) return OpenBets(++cycle);
    sender.Push("syncHorseRace", Sync(sender));
}

void HorseRaceFeature::OnLeftRoom(Account& account, Room& left, int) {
    if (&left != room) return;
    // An empty room stops its cycle, and the next player starts a new one.
    if (room->Members().empty()) ++cycle;
}

void HorseRaceFeature::OpenBets(int running) {
    if (running != cycle || !room || room->Members().empty()) return;
    isBetting = true;
    stakes.clear();
    odds.clear();
    // A draw of 25 gives odds of 2.5. Index 0 belongs to horse 1, here and in the stakes.
    for (int horse = 0; horse < horseCount; ++horse) odds.push_back(float(server.random.Int(15, 80)) / 10);
    phaseStartedAt = Clock::UtcMs();
    phaseEndsAt = phaseStartedAt + qint64(script.betSeconds * 1000);
    room->Broadcast("betsOpened",
                    {{"countdown", int(script.betSeconds * 1000)}, {"horseOdds", odds}, {"sendTime", phaseStartedAt}});
    server.After(script.betSeconds, this, [this, running] { StartRace(running); });
}

void HorseRaceFeature::MakeBet(Account& sender, const SFSObject& params) {
    const int index = params.Get<int>("betAmountIndex");
    const int horse = params.Get<int>("horseId");
    const auto refuse = [&sender](int code) {
        sender.Push(
            "makeBet",
            {{"playerDbId", sender.UserName()}, {"betAmount", qint64(0)}, {"horseId", 0}, {"resultCode", code}});
    };
    // A player outside the race room gets no answer at all; the refusals below go to the sender
    // alone, while an accepted bet is broadcast.
    if (!room || sender.CurrentRoom() != room) return;
    if (!isBetting) return refuse(betsClosed);
    if (index < 0 || index >= int(betAmounts.size()) || horse < 1 || horse > horseCount) return refuse(fail);
    const qint64 amount = betAmounts[index];
    if (sender.Number("coin") < amount) return refuse(notEnoughCoin);
    sender.AddTo("coin", -amount);
    auto& mine = stakes[sender.DbId()].byHorse;
    // Gives a first bet its six zeros. On later bets the size already fits and the earlier stakes
    // stay, so repeated bets on a horse add up.
    mine.resize(horseCount, 0);
    mine[horse - 1] += amount;
    room->Broadcast("makeBet", {{"playerDbId", sender.UserName()},
                                {"betAmount", amount},
                                {"horseId", horse},
                                {"resultCode", int(successful)}});
}

void HorseRaceFeature::StartRace(int running) {
    if (running != cycle || !room) return;
    isBetting = false;
    // The random number is drawn even when script names the winner, because value_or evaluates its
    // argument either way. The winner less one indexes odds and stakes, so a scripted one must lie
    // between 1 and 6.
    winner = script.winner.value_or(server.random.Int(1, horseCount + 1));
    // Each horse gains a little at each step; the winner ends furthest.
    runPaths = SFSArray();
    for (int horse = 1; horse <= horseCount; ++horse) {
        std::vector<float> path;
        float at = 0;
        for (int step = 0; step < pathSteps; ++step) {
            at += float(server.random.Int(6, 12));
            path.push_back(at);
        }
        const float finish = horse == winner ? 130.f : float(server.random.Int(95, 120));
        // Scales the path so that its last value equals finish: with a total of 80 and a finish of
        // 100, a step at 40 moves to 50.
        for (float& value : path) value = value / at * finish;
        runPaths.Add(path);
    }
    rewards = SFSArray();
    // Pays only those still in the room; a player who left has already paid the stake and receives
    // nothing.
    for (Account* member : room->Members()) {
        const auto found = stakes.find(member->DbId());
        const qint64 staked = found == stakes.end() ? 0 : found->second.byHorse[winner - 1];
        // The stake was taken when the bet was made, so this is the whole return: 500 at odds of
        // 2.5 brings 1250, a gain of 750.
        const qint64 won = qint64(float(staked) * odds[winner - 1]);
        if (won > 0) member->AddTo("coin", won);
        rewards.Add(SFSObject{{"dbId", member->UserName()}, {"reward", won}});
    }
    phaseStartedAt = Clock::UtcMs();
    phaseEndsAt = phaseStartedAt + qint64(script.raceSeconds * 1000);
    room->Broadcast("raceStarting", RacePart());
    // The wait covers the race and the photo finish, 8 + 3 = 11 seconds by default. The winner
    // enters the list of latest winners only then.
    server.After(script.raceSeconds + script.photoFinishSeconds, this, [this, running] {
        latestWinners.insert(latestWinners.begin(), winner);
        if (latestWinners.size() > 10) latestWinners.pop_back();
        OpenBets(running);
    });
}

SFSObject HorseRaceFeature::RacePart() const {
    return {{"winnerHorseId", winner}, {"playersReward", rewards}, {"runPath", runPaths}, {"sendTime", phaseStartedAt}};
}

std::vector<qint64> HorseRaceFeature::AllBets() const {
    std::vector<qint64> all(horseCount, 0);
    for (const auto& [dbId, placed] : stakes) {
        for (size_t horse = 0; horse < placed.byHorse.size(); ++horse) all[horse] += placed.byHorse[horse];
    }
    return all;
}

SFSObject HorseRaceFeature::Sync(const Account& account) const {
    SFSObject sync = isBetting ? SFSObject{} : RacePart();
    const auto mine = stakes.find(account.DbId());
    SFSArray played;
    for (const auto& [dbId, placed] : stakes) {
        std::vector<int> horses;
        for (size_t horse = 0; horse < placed.byHorse.size(); ++horse) {
            if (placed.byHorse[horse] > 0) horses.push_back(int(horse + 1));
        }
        played.Add(SFSObject{{"dbId", QString::number(dbId)}, {"horseIds", horses}});
    }
    // The server sends the newest winner last.
    std::vector<int> winners(latestWinners.rbegin(), latestWinners.rend());
    sync.Put("isBetsOpen", isBetting);
    // The phase ends with the race itself, so during the photo finish the difference is negative
    // and 0 is sent.
    sync.Put("remainingTime", std::max<qint64>(0, phaseEndsAt - Clock::UtcMs()));
    sync.Put("horseOdds", odds);
    sync.Put("latestWinners", winners);
    sync.Put("allBets", AllBets());
    sync.Put("myBets", mine == stakes.end() ? std::vector<qint64>(horseCount, 0) : mine->second.byHorse);
    sync.Put("userPlayedHorses", played);
    return sync;
}

}  // namespace tessel::devserver
