/*
 * Plays whole games against the development server, with the hall filling the empty seats unless
 * told not to, and checks turns, bids, chips and statistics. The tables' script sets rounds, pace,
 * move time and deals, and has to be in place before a player sits down. Games advance with the
 * platform clock, which Await moves while it waits for a message. A very long move time keeps a
 * turn open for the test, and a very short one makes it run out.
 */
#include "devserver/BareClient.h"
#include "devserver/features/LobbyFeature.h"
#include "devserver/games/TablesFeature.h"
#include "offline/rules/Card.h"
#include "platform/system/Clock.h"

#include <QFile>
#include <numeric>

namespace tessel::devserver {
namespace {

// The tables are a reference into the server, so the server has to be declared before them and
// before the clients.
struct TablesTest : testing::Test {
    DevServer server;
    TablesFeature& tables = server.Get<TablesFeature>();
    BareClient ada{server, "ada"};
    BareClient bora{server, "bora"};

    /// Lets the clock run until the client has heard `cmd`.
    SFSObject Await(BareClient& client, const QString& cmd, double step = 0.05) {
        // The clock moves by the step at each check, so a larger step covers more game time in
        // fewer rounds of waiting.
        client.WaitUntil([&] {
            Clock::Advance(step);
            return client.Has(cmd);
        });
        return client.Take(cmd);
    }

    // Returns once the game starts, so the account has a current room for the caller to read.
    void SitDown(GAME_TYPES type) {
        ada.Send("quickplay", {{"gameType", int(type)}});
        Await(ada, "startingnewgame");
    }

    // Ada is signed in for each test; bora stays out until a test signs him in.
    void SetUp() override { ASSERT_TRUE(ada.SignIn()); }
};

TEST_F(TablesTest, EveryGameEndsAndPaysItsWinner) {
    // Ada never moves, so a short time for a move keeps the three rounds quick.
    tables.script = {.roundCount = 3, .pace = 0, .turnMs = 5000};
    server.Seed(R"({"settings": {"gameTableSettings": {"maxSlackAllowed": 1}}})");
    for (const GameKind& kind : GameKinds()) {
        SCOPED_TRACE(int(kind.type));
        const qint64 before = ada.Self().Number("coin");
        SitDown(kind.type);
        // Read while she still sits there, as the stake and rewards are needed for the sum after
        // the game.
        const SFSObject room = ada.Self().CurrentRoom()->Variables();

        // Long steps, since the three rounds take minutes of the server's clock.
        const SFSArray rows = Await(ada, "finishgame", 0.5).Get<SFSArray>("scores");
        // One row stands for a side, not for a seat, and the first row is taken as Ada's own.
        ASSERT_EQ(rows.Size(), kind.Sides());
        const SFSObject mine = rows.GetSFSObject(0);
        // Three rounds are the minimum; a game may run longer.
        EXPECT_GE(mine.Get<std::vector<int>>("roundScores").size(), 3u);
        // The reward for first place and the pot are independent, so a player may get both, one or
        // neither. With a stake of 100, a reward of 180 and no pot, a winner would end 80 up and a
        // loser 100 down.
        const qint64 prize = (mine.Get<int>("place") == 1 ? room.Get<int>("roomReward") : 0) +
                             (mine.Get<bool>("hasPot") ? room.Get<qint64>("potReward") : 0);
        EXPECT_EQ(ada.Self().Number("coin"), before - room.Get<int>("betAmount") + prize);
        // She has to give up the seat before she can be seated at the next kind of game.
        ada.Self().LeaveRoom();
    }
}

// A newcomer's pace: the family's time for a move, and more for the first of an Okey rack, unless a test sets its own.
TEST_F(TablesTest, GivesARacksFirstMoveMoreTime) {
    // Plays one card to get past the first turn and returns the time given for that turn and for
    // the next. The movement index is sent back because it tells the server which turn the card
    // answers.
    const auto firstTwoTurns = [&](GAME_TYPES type) {
        SitDown(type);
        const SFSObject first = Await(ada, "availablemoves");
        ada.Send("playcard", {{"cardId", ada.Take("dealcards").Get<std::vector<int>>("cards").front()},
                              {"movementIndex", first.Get<int>("movementIndex")}});
        // The next turn begins with a draw.
        const std::pair turns{first.Get<int>("countdown"), Await(ada, "availablemoves", 0.5).Get<int>("countdown")};
        ada.Self().LeaveRoom();
        return turns;
    };
    // The first move of the rack gets 45 seconds and the second 30.
    EXPECT_EQ(firstTwoTurns(GAME_TYPES::OKEY_CLASSIC), std::pair(45'000, 30'000));
    SitDown(GAME_TYPES::BIDDING);
    EXPECT_EQ(Await(ada, "availablemoves").Get<int>("countdown"), 18'000);
    ada.Self().LeaveRoom();

    // A time set by the script replaces both figures, so the first move loses its extra too.
    tables.script.turnMs = 4000;
    EXPECT_EQ(firstTwoTurns(GAME_TYPES::OKEY_101), std::pair(4000, 4000));
}

TEST_F(TablesTest, IgnoresAStaleMoveAndRefusesAnIllegalOne) {
    // The turn must not run out, or the hall would bid in her place before the three bids below
    // are in.
    tables.script.turnMs = 10'000'000;
    SitDown(GAME_TYPES::BIDDING);
    const int index = Await(ada, "availablemoves").Get<int>("movementIndex");
    // An index behind the current one marks a bid for a turn that has passed; it is dropped
    // without a word.
    ada.Send("selectbid", {{"bid", 9}, {"movementIndex", index - 1}});
    // The index is right but 14 is more than the 13 tricks of a hand, so this one is refused
    // aloud.
    ada.Send("selectbid", {{"bid", 14}, {"movementIndex", index}});
    ada.Take("failgamerequest");
    // The refusal has not used up the turn, so the same index still works. Had the stale bid
    // counted, 9 would be heard below instead of 5.
    ada.Send("selectbid", {{"bid", 5}, {"movementIndex", index}});
    EXPECT_EQ(Await(ada, "selectbid").Get<int>("bid"), 5);
}

// A player whose time runs out at a bid passes, as the pass button would, and takes on no contract; Solo has no pass,
// so the hall bids for him there.
TEST_F(TablesTest, ABidWhoseTimeRunsOutIsAPass) {
    tables.script.turnMs = 100;
    for (const GAME_TYPES type : {GAME_TYPES::BIDDING, GAME_TYPES::PAIRED, GAME_TYPES::DISCARD, GAME_TYPES::SOLO}) {
        SCOPED_TRACE(int(type));
        // A whole suit, on which anyone would bid.
        Cards suit(offline::Card::SuitSize);
        std::iota(suit.begin(), suit.end(), 0);
        // One deal with one hand given: it goes to the first seat, which is why the seat is
        // checked further down.
        tables.script.deals = {{.hands = {suit}}};
        // A new account for each type keeps messages and statistics of the previous game out of
        // this one.
        BareClient player{server, QString("player %1").arg(int(type))};
        ASSERT_TRUE(player.SignIn());
        player.Send("quickplay", {{"gameType", int(type)}});
        Await(player, "startingnewgame");
        const int seat = player.Self().PlayerId();
        ASSERT_EQ(seat, 1);
        const std::vector<int> offered = Await(player, "availablemoves").Get<std::vector<int>>("availableBids");
        ASSERT_FALSE(offered.empty());

        std::map<int, int> bids;
        // Others may bid before him, so bids are collected by seat until his own has come.
        while (!bids.contains(seat)) {
            const SFSObject bid = Await(player, "selectbid");
            bids[bid.Get<int>("currentPlayerId")] = bid.Get<int>("bid");
        }
        if (type == GAME_TYPES::SOLO) {
            // Solo's bid must be one of those he was offered, and the list must name it once.
            EXPECT_EQ(std::ranges::count(offered, bids[seat]), 1) << bids[seat];
        } else {
            // Zero is the pass, even though the hand is one to bid on.
            EXPECT_EQ(bids[seat], 0);
        }
        player.Self().LeaveRoom();
    }
}

TEST_F(TablesTest, KeepsTheSeatOfALostLineAndShowsASpectatorNoHand) {
    tables.script.turnMs = 10'000'000;
    SitDown(GAME_TYPES::SPADES);
    const Cards hand = Await(ada, "dealcards").Get<Cards>("cards");
    Await(ada, "availablemoves");
    // The line is cut from the server's side, without the player leaving the table, so the seat
    // has to wait for him.
    ada.Self().DropLine();
    ada.TakeEvent(sfs::SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(ada.SignIn());

    // The sign-in itself tells of the unfinished game; the client needs this id to ask for its
    // seat again.
    const int roomId = ada.Take("setaccountdata").Get<SFSObject>("incompleteGame").Get<int>("incompleteRoomId");
    ada.Send("reconnectgame", {{"gameRoomId", roomId}});
    EXPECT_EQ(ada.Take("syncgamestate").Get<Cards>("ownCards"), hand);
    // The open turn is announced again after the reconnect, with the blind nil still on offer.
    EXPECT_TRUE(ada.Take("availablemoves").Get<bool>("canSelectBidBlindNil"));

    ASSERT_TRUE(bora.SignIn());
    bora.Send("joingame", {{"gameRoomId", roomId}});
    // The key is missing, not empty: a spectator's client is told of no hand at all.
    EXPECT_FALSE(bora.Take("syncgamestate").ContainsKey("ownCards"));
}

TEST_F(TablesTest, OnlyTheCreatorKicksAndAPrivateTableClosesWithThem) {
    // Bots in the empty seats would leave bora no place and upset the member counts.
    tables.script.fillsSeats = false;
    ASSERT_TRUE(bora.SignIn());
    ada.Send("createdynamicprivategame", {{"groupId", "bidding_private_1000"}, {"finishScoreIndex", 1}});
    ada.Take("preparegameroom");
    const Room& room = *ada.Self().CurrentRoom();
    // The client sends an index into the choices of a finish score, and index 1 stands for 51
    // here.
    EXPECT_EQ(room.Variables().Get<int>("finishMax"), 51);

    // The command runs directly on the server as if bora had sent it, so its effect can be checked
    // at once, without waiting for the wire.
    server.RunCommand(bora.Self(), "joingame", {{"gameRoomId", room.Id()}});
    server.RunCommand(bora.Self(), "kickuserfromgameroom", {{"userId", ada.Self().DbId()}});
    // Bora is not the creator, so his kick changes nothing and both are still there.
    EXPECT_EQ(room.Members().size(), 2u);
    ada.Send("kickuserfromgameroom", {{"userId", bora.Self().DbId()}});
    // Hearing of the kick shows that Ada's command has gone through, so the count may be read.
    bora.Take("kickuserfromgameroom");
    EXPECT_EQ(room.Members().size(), 1u);

    server.RunCommand(bora.Self(), "joingame", {{"gameRoomId", room.Id()}});
    ada.Send("custom_leave_game", {{"isPlaying", false}});
    Await(bora, "creatorLeavedRoom");
    EXPECT_EQ(bora.Self().CurrentRoom(), nullptr);
}

TEST_F(TablesTest, ALeaveCostsThePenaltyThatTheQuestionNamesAndASlackOnlyWhereSlacksCost) {
    struct Case {
        const char* how;
        bool slacksCost;
        bool costsPenalty;
    };
    // The middle case tells the two rules apart: running out of time removes the player, but costs
    // the penalty only when slacks are punished.
    const Case cases[] = {{"leaves", false, true}, {"slacks", false, false}, {"slacks", true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.how) + (each.slacksCost ? ", slacks cost" : ""));
        // A slacker needs a turn that runs out quickly, while one who leaves must not be thrown
        // out for slackness first. Comparing with a std::string compares the text, not the
        // pointers.
        tables.script.turnMs = each.how == std::string("slacks") ? 100 : 10'000'000;
        server.Seed(QString(R"({"settings": {"gameTableSettings": {"maxSlackAllowed": 1, "kickFromSlack": true,
                                                                   "slackPunishmentActive": %1}}})")
                        .arg(each.slacksCost ? "true" : "false")
                        .toUtf8()
                        .constData());
        const qint64 before = ada.Self().Number("coin");
        SitDown(GAME_TYPES::BIDDING);
        const SFSObject room = ada.Self().CurrentRoom()->Variables();
        if (each.how == std::string("leaves")) {
            ada.Send("custom_leave_game", {{"isPlaying", true}});
            ada.WaitUntil([&] { return !ada.Self().CurrentRoom(); });
        } else {
            Await(ada, "timesoveringameroom");
        }
        ASSERT_EQ(ada.Self().CurrentRoom(), nullptr);
        const qint64 penalty = each.costsPenalty ? room.Get<int>("punishmentAmount") : 0;
        // A penalty of zero would make the cases look alike, and the sum below would prove
        // nothing.
        EXPECT_GT(room.Get<int>("punishmentAmount"), 0);
        // The stake is gone in each case, with the penalty on top where it applies: with a stake
        // of 100 and a penalty of 50, an owner of 1000 would keep 850, or 900 without it.
        EXPECT_EQ(ada.Self().Number("coin"), before - room.Get<int>("betAmount") - penalty);
    }
}

TEST_F(TablesTest, WhoLeavesBeforeTheEndHasStillPlayedWithTheOthers) {
    tables.script.turnMs = 10'000'000;
    SitDown(GAME_TYPES::PAIRED);
    ada.Send("custom_leave_game", {{"isPlaying", true}});
    ada.WaitUntil([&] { return !ada.Self().CurrentRoom(); });
    ada.Send("get_recent_played");
    const SFSArray people = Await(ada, "set_recent_played").Get<SFSArray>("pl");
    // The three others at the table of four are listed, although the game had not ended when she
    // left.
    ASSERT_EQ(people.Size(), 3);
    EXPECT_EQ(people.GetSFSObject(0).Get<int>("gt"), int(GAME_TYPES::PAIRED));
}

// The newcomer of ./run starts at the first level, and every game he plays counts on his account, on his profile and
// on the missions that count games, as it ends. The hall's other people keep the figures they were made with.
TEST_F(TablesTest, CountsTheGamesOfAPlayerAsTheyEnd) {
    QFile seed(":/devserver/newcomer.json");
    ASSERT_TRUE(seed.open(QFile::ReadOnly));
    server.Seed(seed.readAll().constData());
    tables.script = {.roundCount = 1, .pace = 0, .turnMs = 5000};
    BareClient guest{server, "guest"};
    ASSERT_TRUE(guest.SignIn());
    Account& me = guest.Self();
    const auto dailyRewardLevel = [&] {
        return me.Variables().Get<SFSObject>("rewards").Get<SFSObject>("daily_reward").Get<int>("level");
    };
    EXPECT_EQ(me.Number("level"), 1);
    EXPECT_EQ(dailyRewardLevel(), 1);
    // A mission without progress may have no entry at all, which counts as zero. The zero is spelt
    // as a qint64 because both returns of the lambda must have the same type.
    const auto progressOf = [&](int missionId) {
        for (const sfs::SFSValue& entry : me.Variables().Get<SFSArray>("achievements")) {
            if (entry.As<SFSObject>().Get<int>("i") == missionId) return entry.As<SFSObject>().Get<qint64>("pl");
        }
        return qint64(0);
    };
    const auto profile = [&] {
        guest.Send("getuserprofile", {{"dbId", me.DbId()}});
        return guest.Take("setuserprofile");
    };

    std::vector<bool> results;
    qint64 prizes = 0;
    for (const GAME_TYPES type : {GAME_TYPES::BIDDING, GAME_TYPES::OKEY_101}) {
        SCOPED_TRACE(int(type));
        guest.Send("quickplay", {{"gameType", int(type)}});
        Await(guest, "startingnewgame");
        const Account& rival = *me.CurrentRoom()->AtSeat(2);
        const SFSObject room = me.CurrentRoom()->Variables();
        const SFSObject mine = Await(guest, "finishgame", 0.5).Get<SFSArray>("scores").GetSFSObject(0);
        // The newest result goes to the front, the order in which the profile lists them: a win
        // followed by a loss gives false, true.
        results.insert(results.begin(), mine.Get<int>("place") == 1);
        prizes += (mine.Get<int>("place") == 1 ? room.Get<int>("roomReward") : 0) +
                  (mine.Get<bool>("hasPot") ? room.Get<qint64>("potReward") : 0);
        // The rival has just finished a game with him, and the figure still stands where it was
        // made.
        EXPECT_EQ(rival.Number("gamesPlayed"), 148);
        me.LeaveRoom();
    }
    const int wins = int(std::ranges::count(results, true));
    const std::pair<const char*, int> counts[] = {
        {"gamesPlayed", 2}, {"game_won", wins}, {"gamesFinished", 2}, {"gct", 2}, {"level", 1}};
    for (const auto& [name, count] : counts) EXPECT_EQ(me.Number(name), count) << name;
    EXPECT_TRUE(me.Variables().Get<bool>("scm"));
    // Three bidding games, an Okey 101 game, and two wins of any game.
    EXPECT_EQ(progressOf(1), 1);
    EXPECT_EQ(progressOf(6), 1);
    // The bidding and Okey missions count games of their kind, but this one counts wins, so it
    // depends on how the games went.
    EXPECT_EQ(progressOf(2), wins);
    SFSObject mine = profile();
    EXPECT_EQ(mine.Get<int>("totalPlayed"), 2);
    EXPECT_EQ(mine.Get<int>("victory"), wins);
    EXPECT_EQ(mine.Get<int>("gamesCompleted"), 2);
    EXPECT_EQ(mine.Get<std::vector<bool>>("lastGames"), results);
    // The chips of the day are what the tables paid him, on his profile and on the daily board; the most chips he
    // held stay, whatever his stakes took since.
    EXPECT_EQ(mine.Get<qint64>("dailyChip"), prizes);
    guest.Send("getleaderboard", {{"type", 0}, {"pageSize", 1}});
    EXPECT_EQ(guest.Take("setleaderboard").Get<SFSObject>("my").Get<qint64>("chip"), prizes);
    EXPECT_EQ(mine.Get<qint64>("maxChipAmount"), me.MostChips());
    // Stakes lower the balance but not the peak, so the two need not be equal.
    EXPECT_GE(me.MostChips(), me.Number("coin"));

    // Whoever leaves before the end has played and lost, and completed nothing.
    guest.Send("quickplay", {{"gameType", int(GAME_TYPES::OKEY_101)}});
    Await(guest, "startingnewgame");
    guest.Send("custom_leave_game", {{"isPlaying", true}});
    // The game is counted as the clock runs, not necessarily by the time the leave is sent, so the
    // test waits for the third one to appear.
    ASSERT_TRUE(guest.WaitUntil([&] {
        Clock::Advance(0.5);
        return me.Number("gamesPlayed") == 3;
    }));
    EXPECT_EQ(me.Number("gamesFinished"), 2);
    // This was an Okey 101 game as well, but the mission wants finished ones and stays at 1.
    EXPECT_EQ(progressOf(6), 1);
    mine = profile();
    EXPECT_EQ(mine.Get<int>("totalPlayed"), 3);
    EXPECT_EQ(mine.Get<int>("gamesCompleted"), 2);
    EXPECT_EQ(mine.Get<std::vector<bool>>("lastGames").front(), false);
    // Two of the three games were Okey 101, the abandoned one included, against one of bidding.
    EXPECT_EQ(mine.Get<int>("favoriteGame"), int(GAME_TYPES::OKEY_101));

    // The daily reward follows the account's level, so raising the account from 1 takes the reward
    // to 2.
    server.Get<LobbyFeature>().LevelUp(me);
    EXPECT_EQ(dailyRewardLevel(), 2);
}

}  // namespace
}  // namespace tessel::devserver
