/*
 * Turns finished and abandoned games into player statistics, daily counts and mission progress.
 * When a game starts, its entrants and their stakes are noted under the room's id. Each entrant
 * leaves that list once, either by giving up the seat or when the game finishes, and is then
 * passed to Note, which updates the record and the account's variables. Games that were completed
 * go on to CountMissions.
 */
#include "devserver/features/RecordsFeature.h"

#include "devserver/DevServer.h"
#include "devserver/Room.h"
#include "devserver/features/RewardsFeature.h"
#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

// Dividing UTC milliseconds by this numbers the days, so a new day begins at midnight UTC.
constexpr qint64 msPerDay = 86'400'000;
constexpr int playGameMission = 1;
constexpr int winGameMission = 2;
constexpr int playKnockoutMission = 13;

/// A mission that names a game, a kind of room or a least stake counts only the games that match.
bool Matches(const SFSObject& mission, const TableSetup& setup, qint64 stake) {
    // A condition that the mission lacks accepts everything. A mission with a least value of 500
    // skips a game with a stake of 200 and counts one at exactly 500.
    const auto gameType = mission.Find<int>("gameType");
    const auto roomType = mission.Find<int>("roomType");
    const auto least = mission.Find<SFSObject>("expectedProductItem");
    return (!gameType || *gameType == int(setup.gameType)) && (!roomType || *roomType == int(setup.roomType)) &&
           (!least || least->Get<qint64>("value2") <= stake);
}

const RegisterFeature<RecordsFeature> registration;

}  // namespace

void RecordsFeature::OnStarted() {
    TablesFeature& tables = server.Get<TablesFeature>();
    tables.onGameStarted.push_back(
        [this](Table& table, const std::vector<Standing>& seats) { OnGameStarted(table, seats); });
    tables.onGameFinished.push_back(
        [this](Table& table, const std::vector<Standing>& standings) { OnGameFinished(table, standings); });
}

void RecordsFeature::OnAccountCreated(Account& account) {
    // The lookup itself creates the empty record. OnGameStarted passes over accounts that have
    // none.
    records[account.DbId()];
}

void RecordsFeature::AddToProfile(const Account& subject, SFSObject& profile) const {
    const auto found = records.find(subject.DbId());
    // Besides skipping pointless work, this ensures that byGame has an entry; the search for the
    // favourite below would otherwise yield an end iterator that must not be read.
    if (found == records.end() || found->second.played == 0) return;
    const Record& record = found->second;
    // The recorded games are added to the numbers that the profile already holds.
    profile.Put("totalPlayed", profile.Get<int>("totalPlayed") + record.played);
    profile.Put("victory", profile.Get<int>("victory") + record.won);
    profile.Put("gamesCompleted", profile.Get<int>("gamesCompleted") + record.completed);

    std::vector<bool> lastGames(record.lastGames.begin(), record.lastGames.end());
    // Recorded results are newest first and go ahead of the profile's own, so the cut below drops
    // the oldest.
    for (const bool hasWon : profile.Get<std::vector<bool>>("lastGames")) lastGames.push_back(hasWon);
    lastGames.resize(std::min<size_t>(lastGames.size(), lastGamesKept));
    profile.Put("lastGames", lastGames);

    // The lowest game type wins a tie, so that the answer does not change between two looks.
    const auto favourite = std::ranges::max_element(record.byGame, {}, [](const auto& entry) { return entry.second; });
    profile.Put("favoriteGame", favourite->first);
}

qint64 RecordsFeature::ChipsToday(const Account& account) const {
    const auto found = records.find(account.DbId());
    // A record from an earlier day, or one without a day yet, counts as 0. It is not reset here;
    // Note does that with the next completed game.
    if (found == records.end() || found->second.day != Clock::UtcMs() / msPerDay) return 0;
    return found->second.chipsOfTheDay;
}

void RecordsFeature::OnGameStarted(const Table& table, const std::vector<Standing>& seats) {
    // Replaces whatever was still noted for this room.
    Game& game = games[table.TheRoom().Id()] = {.setup = table.Setup()};
    for (const Standing& seat : seats) {
        if (!seat.account || !records.contains(seat.account->DbId())) continue;
        const bool isKnockout = game.setup.roomType == ROOM_TYPE::KNOCKOUT;
        // The stake is fixed at the start, so a later change to the player's tournament entry does
        // not affect this game.
        game.entrants.push_back({seat.account, isKnockout ? KnockoutFee(*seat.account) : game.setup.betAmount});
    }
}

void RecordsFeature::OnGameFinished(const Table& table, const std::vector<Standing>& standings) {
    // The game is taken out of the map before anyone is counted, so leaving the room afterwards
    // finds no game and cannot count it twice.
    auto game = games.extract(table.TheRoom().Id());
    if (!game) return;
    for (const Entrant& entrant : game.mapped().entrants) {
        const auto standing = std::ranges::find(standings, entrant.account, &Standing::account);
        if (standing == standings.end()) {
            // An entrant without a standing has played but not completed the game, and wins no
            // prize.
            Note(entrant, game.mapped().setup, nullptr);
        } else {
            Note(entrant, game.mapped().setup, &*standing, table.PrizeOf(*standing));
        }
    }
}

// Whoever gives up his seat has played the game and lost it, without completing it. A lost line keeps the seat.
void RecordsFeature::OnLeftRoom(Account& account, Room& room, int) {
    const auto game = games.find(room.Id());
    // A disconnected player stays an entrant and is counted when the game finishes.
    if (game == games.end() || !account.IsConnected()) return;
    auto& entrants = game->second.entrants;
    const auto entrant = std::ranges::find(entrants, &account, &Entrant::account);
    if (entrant == entrants.end()) return;
    // Copied because erasing invalidates the iterator. The erasure keeps OnGameFinished from
    // counting this player again.
    const Entrant leaver = *entrant;
    entrants.erase(entrant);
    Note(leaver, game->second.setup, nullptr);
}

void RecordsFeature::Note(const Entrant& entrant, const TableSetup& setup, const Standing* standing, qint64 prize) {
    Account& account = *entrant.account;
    Record& record = records[account.DbId()];
    // No standing means that the seat was given up: played goes up, a loss enters lastGames, and
    // completed, the day's counts and the missions stay untouched.
    const bool hasWon = standing && standing->place == 1;
    ++record.played;
    record.won += hasWon;
    record.lastGames.push_front(hasWon);
    if (std::ssize(record.lastGames) > lastGamesKept) record.lastGames.pop_back();
    ++record.byGame[int(setup.gameType)];

    SFSObject changes{{"gamesPlayed", int(account.Number("gamesPlayed")) + 1}};
    if (hasWon) changes.Put("game_won", int(account.Number("game_won")) + 1);
    if (standing) {
        ++record.completed;
        // The count of the day starts again on a new day of the server's clock.
        const qint64 today = Clock::UtcMs() / msPerDay;
        // With no day recorded yet, the account's existing count carries on: a "gct" of 4 becomes
        // 5. If the record's day is yesterday, it becomes 1, and the chips of the day start again
        // from this prize.
        const bool isSameDay = record.day.value_or(today) == today;
        const int completedToday = (isSameDay ? int(account.Number("gct")) : 0) + 1;
        record.chipsOfTheDay = (isSameDay ? record.chipsOfTheDay : 0) + prize;
        record.day = today;
        changes.Put("gamesFinished", int(account.Number("gamesFinished")) + 1);
        changes.Put("gct", completedToday);
        const auto sendChip = server.fixtures.Get<SFSObject>("settings").Find<SFSObject>("sc");
        // With "g" at 3, the third completed game of a day turns this on, and the first of the
        // next day turns it off again. Without "sc" in the settings it is left alone.
        if (sendChip) changes.Put("scm", completedToday >= sendChip->Get<int>("g"));
    }
    account.SetVariables(changes);
    if (standing) CountMissions(entrant, setup, hasWon);
}

void RecordsFeature::CountMissions(const Entrant& entrant, const TableSetup& setup, bool hasWon) {
    RewardsFeature& rewards = server.Get<RewardsFeature>();
    const qint64 stake = entrant.stake;
    // Holds the setup by reference, so the filter is only valid during this call.
    const auto matches = [&setup, stake](const SFSObject& mission) { return Matches(mission, setup, stake); };
    rewards.CountMission(*entrant.account, playGameMission, matches);
    if (hasWon) rewards.CountMission(*entrant.account, winGameMission, matches);
    if (setup.roomType == ROOM_TYPE::KNOCKOUT) {
        // Looks at the stake alone, not at the mission's game or room type. A won knockout game
        // can thus advance three kinds of mission: played, won and knockout.
        rewards.CountMission(*entrant.account, playKnockoutMission, [stake](const SFSObject& mission) {
            const auto least = mission.Find<SFSObject>("expectedProductItem");
            return !least || least->Get<qint64>("value2") <= stake;
        });
    }
}

// The stake of a knockout game is the entry fee of the player's tournament.
qint64 RecordsFeature::KnockoutFee(const Account& account) const {
    const auto entry = account.Variables().Find<SFSObject>("knockout");
    const auto bets = server.fixtures.Get<SFSObject>("settings").Get<SFSObject>("knockout").Get<SFSArray>("bets");
    // No entry gives -1, which like an index outside the list leads to a fee of 0. Such a game
    // still counts for missions that name no least stake.
    const int index = entry ? entry->Get<int>("knockout_bet_index") : -1;
    return index >= 0 && index < bets.Size() ? bets.GetSFSObject(index).Get<qint64>("betAmount") : 0;
}

}  // namespace tessel::devserver
