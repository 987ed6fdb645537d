#include "platform/sfs/SmartFox.h"

#include <QDeadlineTimer>

#include "devserver/BareClient.h"
#include "platform/sfs/Requests.h"
#include "platform/system/Clock.h"
#include "support/HostilePeer.h"
#include "support/LogLines.h"

namespace tessel::sfs {
namespace {

using devserver::BareClient;
using namespace SFSEvent;
using namespace SFSBuddyEvent;

struct SmartFoxTest : testing::Test, Tracked {
    devserver::DevServer server{{.loginKey = "key"}};
    BareClient ada{server, "ada"};
    BareClient can{server, "can"};
    LogLines log;

    static QString LossOf(BareClient& player) { return player.TakeEvent(CONNECTION_LOST).Get<QString>("reason"); }
};

TEST_F(SmartFoxTest, LogsInAndOutWithoutShowingThePassword) {
    QStringList debugLog;
    ada.Client().OnDebugLog().AddListener(this, [&](const QString& line) { debugLog.append(line); });
    ASSERT_TRUE(ada.SignIn());
    const UserPtr me = ada.Client().MySelf();
    EXPECT_TRUE(me->IsItMe());
    EXPECT_EQ(me->Name(), ada.Self().UserName());
    EXPECT_EQ(me->GetVariable("coin")->Type(), VariableType::DOUBLE);
    EXPECT_TRUE(debugLog.contains("Received setgamesettings"));
    EXPECT_FALSE((debugLog.join("") + server.Received("@login")[0].ToJson()).contains("7keyada"));

    ada.Client().Send(LogoutRequest());
    ada.TakeEvent(LOGOUT);
    EXPECT_EQ(ada.Client().MySelf(), nullptr);
    EXPECT_TRUE(ada.Client().IsConnected());

    ada.Client().SetErrorMessage(3, "who: {0}{1}");
    ada.Client().Send(LoginRequest("{1}", "wrong", server.Settings().zone));
    EXPECT_EQ(ada.TakeEvent(LOGIN_ERROR).Get<QString>("errorMessage"), "who: {1}");
}

TEST_F(SmartFoxTest, FollowsARoomFromJoiningToLeaving) {
    ASSERT_TRUE(ada.SignIn() && can.SignIn());
    devserver::Room& table = server.CreateRoom({.variables = {{"betAmount", 500}}, .maxUsers = 2});
    table.Join(ada.Self());
    table.Join(can.Self(), devserver::Room::spectator);
    const RoomPtr room = ada.TakeEvent(ROOM_JOIN).Get<RoomPtr>("room");
    const UserPtr guest = ada.TakeEvent(USER_ENTER_ROOM).Get<UserPtr>("user");
    EXPECT_EQ(room, ada.Client().LastJoinedRoom());
    EXPECT_EQ(room->PlayerList(), std::vector{ada.Client().MySelf()});
    EXPECT_EQ(room->SpectatorList(), std::vector{guest});

    table.SeatSpectator(can.Self(), 2);
    table.SetVariables({{"isPlaying", true}});
    can.Self().SetVariables({{"level", 40}});
    EXPECT_EQ(ada.TakeEvent(SPECTATOR_TO_PLAYER).Get<int>("playerId"), 2);
    EXPECT_EQ(ada.TakeEvent(ROOM_VARIABLES_UPDATE).Get<QStringList>("changedVars"), QStringList{"isPlaying"});

    can.TakeEvent(ROOM_JOIN);
    can.Client().Send(PublicMessageRequest("selam"));
    EXPECT_EQ(ada.TakeEvent(PUBLIC_MESSAGE).Get<UserPtr>("sender"), guest);
    EXPECT_EQ(guest->GetVariable("level")->Value(), SFSValue(40));

    can.Client().Send(LeaveRoomRequest());
    EXPECT_EQ(ada.TakeEvent(USER_EXIT_ROOM).Get<UserPtr>("user")->PlayerId(), 2);
    EXPECT_EQ(can.TakeEvent(ROOM_GROUP_SUBSCRIBE).Get<QString>("groupId"), "default");
    EXPECT_EQ(can.Client().LastJoinedRoom(), nullptr);
    EXPECT_EQ(room->UserList().size(), 1u);

    ada.Self().SendPrivateMessage(can.Self(), "from outside the room");
    EXPECT_EQ(ada.TakeEvent(PRIVATE_MESSAGE).Get<UserPtr>("sender")->Name(), can.Self().UserName());
    EXPECT_EQ(log.Take(), QStringList());
}

TEST_F(SmartFoxTest, KeepsTheBuddyListCurrent) {
    ada.Self().AddBuddy(can.Self());
    ASSERT_TRUE(ada.SignIn());
    const BuddyPtr buddy = ada.Client().BuddyManager().BuddyList().at(0);
    EXPECT_FALSE(buddy->IsOnline());

    ASSERT_TRUE(can.SignIn());
    ada.TakeEvent(BUDDY_ONLINE_STATE_UPDATE);
    EXPECT_TRUE(buddy->IsOnline());
    devserver::Room& table = server.CreateRoom();
    table.Join(can.Self());
    ada.TakeEvent(BUDDY_VARIABLES_UPDATE);
    EXPECT_EQ(buddy->GetVariable("gameRoomId")->Value(), SFSValue(table.Id()));

    ada.Self().AddBuddy(server.AddBot("Bot"));
    can.Self().RemoveBuddy(ada.Self());
    EXPECT_EQ(ada.TakeEvent(BUDDY_REMOVE).Get<BuddyPtr>("buddy"), buddy);
    EXPECT_EQ(ada.Client().BuddyManager().BuddyList(), std::vector{ada.TakeEvent(BUDDY_ADD).Get<BuddyPtr>("buddy")});
}

TEST_F(SmartFoxTest, NamesWhyTheConnectionEnded) {
    const std::pair<Callback, const char*> cases[] = {
        {[&] { ada.Self().Disconnect(DisconnectionCode::Idle); }, "idle"},
        {[&] { ada.Self().Disconnect(DisconnectionCode::Ban); }, "ban"},
        {[&] { BareClient(server, "ada").SignIn(); }, "kick"},
        {[&] { ada.Client().Disconnect(); }, "manual"},
        {[&] { ada.Self().DropLine(); }, "unknown"},
        {[&] { ada.Self().SendBytes("HTTP/1.1"); }, "unknown"},
    };
    for (const auto& [end, reason] : cases) {
        ASSERT_TRUE(ada.SignIn());
        end();
        EXPECT_EQ(LossOf(ada), reason);
        EXPECT_FALSE(ada.Client().Send(LogoutRequest()));
    }
}

TEST_F(SmartFoxTest, DeliversTheLastWordsWhileStillConnected) {
    ASSERT_TRUE(ada.SignIn());
    ada.Take("setnotifications");
    bool wasConnected = false;
    ada.Client().AddEventListener(EXTENSION_RESPONSE, this, [&] { wasConnected = ada.Client().IsConnected(); });
    ada.Self().Push("maintenancemode");
    ada.Self().DropLine();
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(LossOf(ada), "unknown");
    EXPECT_TRUE(wasConnected);
}

TEST_F(SmartFoxTest, DropsWhatMakesNoSenseAndCarriesOn) {
    ASSERT_TRUE(ada.SignIn());
    ada.Self().Send(Action(777));
    ada.Self().Send(Action::UserExitRoom, {{"r", 5}, {"u", 6}});
    ada.Self().Send(Action::JoinRoom, {{"r", SFSArray().Add("not an id")}});
    ada.Self().Send(Action::Login, {{"id", 1}, {"un", "other"}});
    ada.Self().Push("still here");
    ada.Take("still here");
    EXPECT_EQ(log.Take().size(), 4);
    EXPECT_EQ(ada.Client().MySelf()->Id(), ada.Self().DbId());
}

TEST_F(SmartFoxTest, ReportsAnAttemptThatFails) {
    server.faults.refuseConnections = true;
    EXPECT_FALSE(ada.Connect());

    server.faults = {.staySilent = true};
    ada.Client().Connect("127.0.0.1", server.Port());
    const size_t before = server.Received().size();
    ASSERT_TRUE(ada.WaitUntil([&] { return server.Received().size() > before; }));
    EXPECT_TRUE(ada.Client().IsConnecting());
    Clock::Advance(15);
    EXPECT_FALSE(ada.TakeEvent(CONNECTION).Get<bool>("success"));

    ada.Client().Connect("127.0.0.1", 1);
    EXPECT_FALSE(ada.TakeEvent(CONNECTION).Get<bool>("success"));
}

TEST_F(SmartFoxTest, AveragesTheLatestRoundTrips) {
    ASSERT_TRUE(ada.SignIn());
    ada.Client().EnableLagMonitor(true, 6, 2);
    std::vector<int> means;
    for (const double lag : {0.125, 0.375, 0.625}) {
        Clock::Advance(6);
        ada.Client().ProcessEvents();
        Clock::Advance(lag);
        means.push_back(ada.TakeEvent(PING_PONG).Get<int>("lagValue"));
    }
    EXPECT_EQ(means, (std::vector{125, 250, 500}));
}

TEST_F(SmartFoxTest, TakesALineThatFallsSilentOrStopsMidFrameForLost) {
    // Time passes in half seconds, and within each the line, the server and the client all get their turns.
    const auto runFor = [&](double seconds) {
        for (double spent = 0; spent < seconds; spent += 0.5) {
            Clock::Advance(0.5);
            for (int pass = 0; pass < 20; ++pass) {
                QCoreApplication::processEvents();
                server.Poll();
                ada.Client().ProcessEvents();
            }
        }
    };
    ASSERT_TRUE(ada.SignIn());
    ada.Take("setnotifications");

    // A healthy, quiet line: one ping for each 8 s of quiet, and no more.
    runFor(30);
    EXPECT_EQ(server.Received("@ping").size(), 3u);
    EXPECT_FALSE(ada.Has(CONNECTION_LOST));

    // Silent from here on: the next ping goes unanswered, and 8 s later the line is lost.
    server.faults.staySilent = true;
    runFor(2.5);
    EXPECT_EQ(server.Received("@ping").size(), 4u);
    // Time that the app spent not running is no silence of the server.
    Clock::Advance(30);
    runFor(7);
    EXPECT_FALSE(ada.Has(CONNECTION_LOST));
    runFor(1.5);
    EXPECT_EQ(LossOf(ada), "unknown");
    EXPECT_EQ(log.Take(), QStringList{"Closing the connection: the server stopped answering"});

    // A header that promises 65,535 bytes, and then 20 of them.
    server.faults = {};
    ASSERT_TRUE(ada.SignIn());
    ada.Take("setnotifications");
    ada.Self().SendBytes(QByteArray("\x80\xff\xff", 3) + QByteArray(20, 'x'));
    runFor(9.5);
    EXPECT_FALSE(ada.Has(CONNECTION_LOST));
    runFor(1);
    EXPECT_EQ(LossOf(ada), "unknown");
    EXPECT_EQ(log.Take(), QStringList{"Closing the connection: a frame stayed unfinished"});

    // With the lag monitor on, its pings every 6 s are the ones watched, each of their answers is measured, and the
    // watch adds none of its own.
    ASSERT_TRUE(ada.SignIn());
    ada.Take("setnotifications");
    ada.Client().EnableLagMonitor(true, 6, 3);
    const size_t pingsBefore = server.Received("@ping").size();
    runFor(18.5);
    EXPECT_EQ(server.Received("@ping").size(), pingsBefore + 3);
    for (int answer = 0; answer < 3; ++answer) ada.TakeEvent(PING_PONG);
    server.faults.staySilent = true;
    // The ping at 24 s goes unanswered; the one at 30 s does not start the count again.
    runFor(13);
    EXPECT_FALSE(ada.Has(CONNECTION_LOST));
    runFor(1);
    EXPECT_EQ(LossOf(ada), "unknown");
    EXPECT_EQ(server.Received("@ping").size(), pingsBefore + 5);
    EXPECT_FALSE(ada.Has(PING_PONG));
    EXPECT_EQ(log.Take(), QStringList{"Closing the connection: the server stopped answering"});
}

TEST_F(SmartFoxTest, SpreadsWhatCameOverCallsInItsOrderAndTellsTheLossLast) {
    ASSERT_TRUE(ada.SignIn());
    ada.Take("setnotifications");
    QStringList heard;
    ada.Client().AddEventListener(EXTENSION_RESPONSE, this, [&](const BaseEvent& event) {
        heard.append(event.Get<QString>("cmd"));
        // Each takes longer than a call may spend.
        Clock::Advance(0.006);
    });
    for (const char* cmd : {"first", "second", "third"}) ada.Self().Push(cmd);
    ada.Self().DropLine();
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();

    std::vector<qsizetype> handledPerCall;
    ASSERT_TRUE(devserver::RunUntil(server, [&] {
        const qsizetype before = heard.size();
        ada.Client().ProcessEvents(Clock::RealSeconds() + 0.005);
        handledPerCall.push_back(heard.size() - before);
        return ada.Has(CONNECTION_LOST);
    }));
    EXPECT_EQ(heard, (QStringList{"first", "second", "third"}));
    EXPECT_EQ(std::ranges::max(handledPerCall), 1);
    EXPECT_EQ(LossOf(ada), "unknown");
}

TEST_F(SmartFoxTest, HangsUpOnAServerThatFloodsButBearsWithABusyOne) {
    // Each batch is handled a second after the one before.
    struct Batch {
        int bombs = 0;
        int pushes = 0;
    };
    const std::tuple<const char*, std::vector<Batch>, bool> cases[] = {
        {"four bombs, then one", {{.bombs = 4}, {.bombs = 1}}, false},
        {"five bombs", {{.bombs = 5}}, true},
        {"19,000 pushes, then 5,000", {{.pushes = 19'000}, {.pushes = 5'000}}, false},
        {"21,000 pushes", {{.pushes = 21'000}}, true},
    };
    for (const auto& [what, batches, isFlood] : cases) {
        if (ada.Client().IsConnected()) {
            ada.Client().Disconnect();
            LossOf(ada);
        }
        ASSERT_TRUE(ada.SignIn()) << what;
        ada.Take("setnotifications");
        for (const Batch& batch : batches) {
            for (int bomb = 0; bomb < batch.bombs; ++bomb) ada.Self().Push("bomb", HostilePeer::Bomb());
            for (int push = 0; push < batch.pushes; ++push) ada.Self().Push("tiny");
            ada.Self().Push("caught up");
            ada.WaitUntil([&] { return ada.Has("caught up") || ada.Has(CONNECTION_LOST); });
            if (ada.Has("caught up")) ada.TakeEvent("caught up");
            Clock::Advance(1);
        }
        EXPECT_EQ(ada.Has(CONNECTION_LOST), isFlood) << what;
        if (isFlood) {
            EXPECT_EQ(LossOf(ada), "unknown");
            EXPECT_TRUE(log.Take().join("").contains("floods")) << what;
        }
    }
    EXPECT_EQ(log.Take(), QStringList());
}

TEST_F(SmartFoxTest, MayBeDestroyedByItsOwnListener) {
    auto client = std::make_unique<SmartFox>();
    client->AddEventListener(CONNECTION, this, [&] { client.reset(); });
    client->AddEventListener(CONNECTION, this, [] { ADD_FAILURE(); });
    client->Connect("127.0.0.1", server.Port());
    EXPECT_TRUE(devserver::RunUntil(server, [&] {
        client->ProcessEvents();
        return !client;
    }));
}

struct HostilePeerTest : testing::Test, Tracked {
    HostilePeer peer;
    SmartFox client;
    QStringList heard;
    LogLines log;

    HostilePeerTest() {
        client.OnAnyEvent().AddListener(
            this, [this](const BaseEvent& event) { heard.append(event.Find<QString>("cmd").value_or(event.Type())); });
        client.Connect("127.0.0.1", peer.Port());
    }

    bool PumpUntil(const std::function<bool()>& isDone) {
        for (const QDeadlineTimer deadline(10'000); !isDone() && !deadline.hasExpired();) {
            QCoreApplication::processEvents();
            client.ProcessEvents();
        }
        return isDone();
    }
    /// Until that has come, and so everything sent before it.
    void WaitFor(const QString& name) {
        ASSERT_TRUE(PumpUntil([&] { return heard.contains(name); })) << qPrintable(name);
    }
};

TEST_F(HostilePeerTest, HearsNoGameUntilTheLoginIsTaken) {
    WaitFor(CONNECTION);
    peer.Send(Controller::System, Action::Login, {{"id", "ada"}, {"un", 7}, {"rl", 3}});
    peer.Push("setaccountdata");
    peer.Push("setgamesettings");
    peer.Send(Controller::System, Action::Login, {{"ec", short(2)}, {"ep", QStringList{"tessel"}}});
    WaitFor(LOGIN_ERROR);
    EXPECT_EQ(heard, (QStringList{CONNECTION, LOGIN_ERROR}));
    EXPECT_EQ(client.MySelf(), nullptr);
    EXPECT_EQ(log.Take().size(), 3);

    peer.Send(Controller::System, Action::Login, {{"id", 5}, {"un", "ada"}, {"zn", "tessel"}});
    peer.Push("setaccountdata");
    WaitFor("setaccountdata");
    EXPECT_EQ(heard, (QStringList{CONNECTION, LOGIN_ERROR, LOGIN, "setaccountdata"}));
}

TEST_F(HostilePeerTest, LogsAFewOfAThousandFramesBeforeTheHandshake) {
    peer.answersHandshake = false;
    ASSERT_TRUE(PumpUntil([&] { return !peer.Received().empty(); }));
    QByteArray pings;
    for (int ping = 0; ping < 1000; ++ping) pings += EncodeFrame({Controller::System, Action::PingPong});
    peer.SendBytes(pings);
    peer.AnswerHandshake();
    WaitFor(CONNECTION);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(log.Take(), QStringList(10, "Dropped the server's action 29: It came before the handshake"));
}

}  // namespace
}  // namespace tessel::sfs
