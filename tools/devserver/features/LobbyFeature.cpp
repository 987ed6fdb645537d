/*
 * Answers the lobby's questions about the number of people online, the leaderboards and single
 * profiles, and raises levels as games are finished. Much of what it shows is computed from an
 * account's id, level and coins, so the same account gives the same figures on each request
 * without their being stored. Score feeds Ranking, which serves both the leaderboards and the
 * daily rank in a profile. The bots that fill the boards are made on first use and then kept.
 * LevelUp writes the new level and its waiting reward into the account's variables.
 */
#include "devserver/features/LobbyFeature.h"

#include "devserver/DevServer.h"
#include "devserver/features/RecordsFeature.h"
#include "devserver/features/TeamsFeature.h"
#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

enum Board { daily = 0, richest = 1, friends = 2, weekly = 3, special = 9 };

constexpr qint64 msPerDay = 86'400'000;
constexpr int levelUpReward = 6;
// Far from the ids of the rewards in the fixtures.
constexpr int firstLevelRewardId = 600'000;

/// An account that holds its own story, such as a guest who has played nothing and told nothing.
bool HasOwnStory(const Account& account) {
    return account.Variables().Get<SFSObject>("profile").Size() > 0;
}

SFSObject Chips(qint64 amount) {
    return {{"productType", 1}, {"value2", amount}};
}

// Ranks count from 1, and 0 means that the account is not in the list.
int RankOf(const Account& account, const std::vector<Account*>& ranking) {
    const auto place = std::ranges::find(ranking, &account);
    return place == ranking.end() ? 0 : int(place - ranking.begin()) + 1;
}

const RegisterFeature<LobbyFeature> registration;

}  // namespace

LobbyFeature::LobbyFeature(DevServer& server) : Feature(server) {
    server.OnCommand("getonlinepeople", this, &LobbyFeature::SendOnlineCount);
    server.OnCommand("getleaderboard", this, &LobbyFeature::SendLeaderboard);
    server.OnCommand("getuserprofile", this, &LobbyFeature::SendProfile);
}

void LobbyFeature::OnStarted() {
    server.Get<TablesFeature>().onGameFinished.push_back([this](Table& table, const std::vector<Standing>&) {
        for (Account& account : server.Accounts()) {
            if (!account.IsConnected() || server.Get<TablesFeature>().TableOf(account) != &table) continue;
            // Counts per account and over all tables: with 5 games per level, the 5th, 10th and
            // 15th raise it. The fixture's number must not be 0.
            if (++finishedGames[account.DbId()] % Fixture().Get<int>("gamesPerLevel") == 0) LevelUp(account);
        }
    });
}

/// The balance on the boards of wealth; elsewhere a made-up share of it, which orders each board differently. An
/// account with its own story counts on the daily board what the tables paid it today.
qint64 LobbyFeature::Score(const Account& account, int type) const {
    if (type == richest || type == friends) return account.Number("coin");
    if (type == daily && HasOwnStory(account)) return server.Get<RecordsFeature>().ChipsToday(account);
    // Between 4 and 14 percent, fixed for an account and board.
    const int percent = 4 + (account.DbId() * 7 + type * 13) % 11;
    // Dividing by 5000 before multiplying by 50 takes the percentage and rounds down to a multiple
    // of 50: 10 percent of 12,345 is 123,450 / 5000 = 24, times 50 = 1200. The weekly board shows
    // four times the share.
    return account.Number("coin") * percent * (type == weekly ? 4 : 1) / 5000 * 50;
}

SFSObject LobbyFeature::Row(const Account& account, int type, int rank) const {
    return {{"dbId", account.DbId()},
            {"name", account.DisplayName()},
            {"profilePhoto", account.Variables().Get<QString>("profilePhoto")},
            {"level", int(account.Number("level"))},
            {"chip", Score(account, type)},
            {"rank", rank}};
}

SFSObject LobbyFeature::Fixture() const {
    return server.fixtures.Get<SFSObject>("lobby");
}

const std::vector<Account*>& LobbyFeature::Regulars() {
    // The bots are added to the server once; later calls return the same accounts.
    if (!regulars.empty()) return regulars;
    double coin = 48'500'000;
    for (const QString& name : Fixture().Get<QStringList>("regulars")) {
        const int place = int(regulars.size());
        // Falls by 2 per place with a bump of 0 to 8 on top, so levels do not follow wealth
        // exactly: places 0, 1 and 2 get 74, 78 and 72. It never drops below 3.
        const int level = std::max(3, 74 - place * 2 + place * 8 % 5 * 2);
        // Names and portraits both alternate between men and women.
        const QString portrait = server.PictureUrl(QString("art/avatars/%1").arg(1 + (place * 7 + 2) % 20));
        regulars.push_back(
            &server.AddBot(name, {{"coin", std::floor(coin / 50) * 50}, {"level", level}, {"profilePhoto", portrait}}));
        // Each one holds about 83 percent of the one before, 48,500,000 and then 40,255,000, which
        // keeps the list richest first.
        coin *= 0.83;
    }
    return regulars;
}

void LobbyFeature::SendOnlineCount(Account& sender, const SFSObject&) {
    // Moves the number every 15 seconds by 7, wrapping at 60, so it stays within 59 above the
    // fixture's count. After 150 seconds the addition is 70 % 60 = 10.
    const int online = Fixture().Get<int>("onlineCount") + int(Clock::RealSeconds() / 15) * 7 % 60;
    sender.Push("setonlinepeople", {{"onlineCount", online}, {"totalCount", Fixture().Get<int>("totalCount")}});
}

std::vector<Account*> LobbyFeature::Ranking(Account& viewer, int type) {
    std::vector<Account*> ranking;
    if (type == friends) {
        for (const int dbId : viewer.Buddies()) ranking.push_back(server.FindAccount(dbId));
    } else {
        ranking = Regulars();
    }
    // The viewer needs a row and a rank even when not on the list. The list here is a copy, so
    // this does not add the viewer to the regulars.
    if (RankOf(viewer, ranking) == 0) ranking.push_back(&viewer);
    // Being stable, the sort leaves equal scores in list order, so a viewer just appended stands
    // behind those with the same score.
    std::ranges::stable_sort(ranking, std::greater(),
                             [this, type](const Account* account) { return Score(*account, type); });
    return ranking;
}

void LobbyFeature::SendLeaderboard(Account& sender, const SFSObject& params) {
    const int type = params.Require<int>("type");
    const std::vector<Account*> ranking = Ranking(sender, type);
    // Limits the page to the people there are, so the loop below stays inside the ranking; a
    // negative size gives an empty page.
    const int pageSize = std::clamp(params.Require<int>("pageSize"), 0, int(ranking.size()));
    SFSArray people;
    for (int place = 0; place < pageSize; ++place) people.Add(Row(*ranking[place], type, place + 1));

    SFSArray prizes;
    if (type != richest && type != friends) {
        for (const qint64 prize : Fixture().Get<std::vector<qint64>>("prizes"))
            prizes.Add(SFSObject{{"place", int(prizes.Size()) + 1}, {"reward", Chips(prize)}});
    }
    // The remaining time runs to the next midnight in UTC, whatever the board: at 18:00 it is
    // 21,600,000 ms.
    sender.Push("setleaderboard", {{"type", type},
                                   {"people", people},
                                   {"my", Row(sender, type, RankOf(sender, ranking))},
                                   {"rewards", prizes},
                                   {"remainingTime", msPerDay - Clock::UtcMs() % msPerDay},
                                   {"lastLeaderBoardDate", Clock::UtcMs()}});
}

SFSObject LobbyFeature::Profile(Account& viewer, Account& subject) {
    const int level = int(subject.Number("level"));
    // The basis for the other game counts. Level 10 and id 31 give 370 + 2 = 372 played, of which
    // 46 percent, 171, are won and 349 completed.
    const int played = level * 37 + subject.DbId() % 29;
    // Must hold at least one town, since its size is a divisor below.
    const auto towns = Fixture().Get<QStringList>("towns");
    // Guest status shows only to the account itself. The daily rank comes from the viewer's own
    // board, so a subject who is neither the viewer nor one of the regulars gets 0.
    SFSObject profile{{"status", 0},
                      {"dbId", subject.DbId()},
                      {"name", subject.DisplayName()},
                      {"profilePhoto", subject.Variables().Get<QString>("profilePhoto")},
                      {"level", level},
                      {"isGuest", &subject == &viewer && !subject.IsLinkedToSocialPlatform()},
                      {"f", int(subject.Number("display_badge_id"))},
                      {"horoscope", 1 + subject.DbId() % 12},
                      {"age", 24 + subject.DbId() * 7 % 35},
                      {"location", towns.value(subject.DbId() % towns.size())},
                      {"entranceDate", Clock::UtcMs() - level * 11 * msPerDay},
                      {"chip", subject.Number("coin")},
                      {"dailyChip", Score(subject, daily)},
                      {"maxChipAmount", subject.Number("coin") * 13 / 10},
                      {"tesselMoney", subject.Number("tessel_money")},
                      {"dailyRank", qint64(RankOf(subject, Ranking(viewer, daily)))},
                      {"totalPlayed", played},
                      {"victory", played * (35 + subject.DbId() % 20) / 100},
                      {"gamesCompleted", played * 94 / 100},
                      {"totalJackpot", level / 3},
                      {"favoriteGame", 1 + subject.DbId() % 5},
                      {"lastGames", std::vector<bool>{true, false, true, true, subject.DbId() % 2 == 0}}};
    server.Get<TeamsFeature>().AddToProfile(subject, profile);
    // An account with its own story shows that one, the most chips it has held here, and no favourite game until it
    // plays one.
    if (HasOwnStory(subject)) {
        profile.Put("maxChipAmount", subject.MostChips());
        profile.Remove("favoriteGame");
    }
    // Order matters from here on: values from the account's own "profile" replace the computed
    // ones, and the records and then the onProfile hooks can replace those.
    for (const auto& [key, value] : subject.Variables().Get<SFSObject>("profile")) profile.Put(key, value);
    server.Get<RecordsFeature>().AddToProfile(subject, profile);
    for (const auto& add : onProfile) add(viewer, subject, profile);
    return profile;
}

void LobbyFeature::SendProfile(Account& sender, const SFSObject& params) {
    Account* subject = server.FindAccount(params.Require<int>("dbId"));
    // An unknown id is answered with status 1 alone, where a found profile starts from status 0.
    sender.Push("setuserprofile", subject ? Profile(sender, *subject) : SFSObject{{"status", 1}});
}

void LobbyFeature::LevelUp(Account& account) {
    const int level = int(account.Number("level")) + 1;
    SFSArray chips;
    chips.Add(Chips(qint64(level) * Fixture().Get<int>("chipsPerLevel")));
    auto rewards = account.Variables().Get<SFSObject>("rewards");
    auto waiting = rewards.Get<SFSArray>("c");
    // The id follows from the level, so each level's reward has its own: reaching level 13 gives
    // 600,013.
    waiting.Add(SFSObject{{"id", firstLevelRewardId + level},
                          {"type", levelUpReward},
                          {"rewards", chips},
                          {"details", SFSObject{{"oldLevel", level - 1}, {"newLevel", level}}}});
    rewards.Put("c", waiting);
    // The daily reward's share for the level grows with it.
    if (auto dailyReward = rewards.Find<SFSObject>("daily_reward"))
        rewards.Put("daily_reward", dailyReward->Put("level", level));
    // The level goes first, since those who hear of the reward read it.
    account.SetVariables({{"level", level}});
    account.SetVariables({{"rewards", rewards}});
}

}  // namespace tessel::devserver
