#include "devserver/BareClient.h"
#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

struct TablesTest : testing::Test {
    DevServer server;
    TablesFeature& tables = server.Get<TablesFeature>();
    BareClient ada{server, "ada"};
    BareClient bora{server, "bora"};

    /// Lets the clock run until the client has heard `cmd`.
    SFSObject Await(BareClient& client, const QString& cmd, double step = 0.05) {
        client.WaitUntil([&] {
            Clock::Advance(step);
            return client.Has(cmd);
        });
        return client.Take(cmd);
    }

    void SitDown(GAME_TYPES type) {
        ada.Send("quickplay", {{"gameType", int(type)}});
        Await(ada, "startingnewgame");
    }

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
        const SFSObject room = ada.Self().CurrentRoom()->Variables();

        // Long steps, since the three rounds take minutes of the server's clock.
        const SFSArray rows = Await(ada, "finishgame", 0.5).Get<SFSArray>("scores");
        ASSERT_EQ(rows.Size(), kind.Sides());
        const SFSObject mine = rows.GetSFSObject(0);
        EXPECT_GE(mine.Get<std::vector<int>>("roundScores").size(), 3u);
        const qint64 prize = (mine.Get<int>("place") == 1 ? room.Get<int>("roomReward") : 0) +
                             (mine.Get<bool>("hasPot") ? room.Get<qint64>("potReward") : 0);
        EXPECT_EQ(ada.Self().Number("coin"), before - room.Get<int>("betAmount") + prize);
        ada.Self().LeaveRoom();
    }
}

// A newcomer's pace: the family's time for a move, and more for the first of an Okey rack, unless a test sets its own.
TEST_F(TablesTest, GivesARacksFirstMoveMoreTime) {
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
    EXPECT_EQ(firstTwoTurns(GAME_TYPES::OKEY_CLASSIC), std::pair(45'000, 30'000));
    SitDown(GAME_TYPES::BIDDING);
    EXPECT_EQ(Await(ada, "availablemoves").Get<int>("countdown"), 18'000);
    ada.Self().LeaveRoom();

    tables.script.turnMs = 4000;
    EXPECT_EQ(firstTwoTurns(GAME_TYPES::OKEY_101), std::pair(4000, 4000));
}

TEST_F(TablesTest, IgnoresAStaleMoveAndRefusesAnIllegalOne) {
    tables.script.turnMs = 10'000'000;
    SitDown(GAME_TYPES::BIDDING);
    const int index = Await(ada, "availablemoves").Get<int>("movementIndex");
    ada.Send("selectbid", {{"bid", 9}, {"movementIndex", index - 1}});
    ada.Send("selectbid", {{"bid", 14}, {"movementIndex", index}});
    ada.Take("failgamerequest");
    ada.Send("selectbid", {{"bid", 5}, {"movementIndex", index}});
    EXPECT_EQ(Await(ada, "selectbid").Get<int>("bid"), 5);
}

TEST_F(TablesTest, KeepsTheSeatOfALostLineAndShowsASpectatorNoHand) {
    tables.script.turnMs = 10'000'000;
    SitDown(GAME_TYPES::SPADES);
    const Cards hand = Await(ada, "dealcards").Get<Cards>("cards");
    Await(ada, "availablemoves");
    ada.Self().DropLine();
    ada.TakeEvent(sfs::SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(ada.SignIn());

    const int roomId = ada.Take("setaccountdata").Get<SFSObject>("incompleteGame").Get<int>("incompleteRoomId");
    ada.Send("reconnectgame", {{"gameRoomId", roomId}});
    EXPECT_EQ(ada.Take("syncgamestate").Get<Cards>("ownCards"), hand);
    EXPECT_TRUE(ada.Take("availablemoves").Get<bool>("canSelectBidBlindNil"));

    ASSERT_TRUE(bora.SignIn());
    bora.Send("joingame", {{"gameRoomId", roomId}});
    EXPECT_FALSE(bora.Take("syncgamestate").ContainsKey("ownCards"));
}

TEST_F(TablesTest, OnlyTheCreatorKicksAndAPrivateTableClosesWithThem) {
    tables.script.fillsSeats = false;
    ASSERT_TRUE(bora.SignIn());
    ada.Send("createdynamicprivategame", {{"groupId", "bidding_private_1000"}, {"finishScoreIndex", 1}});
    ada.Take("preparegameroom");
    const Room& room = *ada.Self().CurrentRoom();
    EXPECT_EQ(room.Variables().Get<int>("finishMax"), 51);

    server.RunCommand(bora.Self(), "joingame", {{"gameRoomId", room.Id()}});
    server.RunCommand(bora.Self(), "kickuserfromgameroom", {{"userId", ada.Self().DbId()}});
    EXPECT_EQ(room.Members().size(), 2u);
    ada.Send("kickuserfromgameroom", {{"userId", bora.Self().DbId()}});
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
    const Case cases[] = {{"leaves", false, true}, {"slacks", false, false}, {"slacks", true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.how) + (each.slacksCost ? ", slacks cost" : ""));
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
        EXPECT_GT(room.Get<int>("punishmentAmount"), 0);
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
    ASSERT_EQ(people.Size(), 3);
    EXPECT_EQ(people.GetSFSObject(0).Get<int>("gt"), int(GAME_TYPES::PAIRED));
}

}  // namespace
}  // namespace tessel::devserver
