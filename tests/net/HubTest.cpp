/*
 * Drives the command hub against a development server running inside the test, with two commands
 * of its own, "test.knock" and "test.move", next to the app's. SignIn connects a new client and
 * attaches it to the hub, PumpUntil turns server and client together until a condition holds, and
 * Settle waits for earlier traffic to be handled. Knocks that reach the listener collect in
 * `knocks`, which Settle also uses for its marker. Time-dependent rules are tested by moving Clock
 * by hand.
 */
#include "app/GameManager.h"
#include "devserver/BareClient.h"
#include "net/BaseOfEngineSmartFoxObject.h"
#include "net/BaseRequestByGameStatus.h"
#include "net/ClientEvents.h"
#include "net/CommandRegistry.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/system/Clock.h"
#include "platform/system/PerRun.h"
#include "support/LogLines.h"

namespace tessel {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Knock : ServerResponse {
    int count = 0;
    void Parse(const SFSObject& data) override { count = data.Get<int>("count"); }
};

// OnParsed runs after Parse, so a count of 2 arrives as 20; the factor of ten shows which type did
// the parsing.
struct LoudKnock : Knock {
    void OnParsed() override { count *= 10; }
};

template <class Base>
struct Named : Base {
    explicit Named(QString cmd) : cmd(std::move(cmd)) {}
    QString CMD() const override { return cmd; }
    QString cmd;
};
using ZoneRequest = Named<AbstractSFSZoneRequest>;
using Move = Named<BaseRequestByGameStatus>;

struct TestChannels {
    CmdAttribute<Knock> onKnock;
    CmdAttribute<Move> onMoveSent;
};
PerRun<TestChannels> channels;

// A response is parsed from what the server pushes, while an echo hands listeners the request
// object that was sent.
const CommandFamily family([](CommandRegistry& commands, SFSObserver&) {
    commands.AddResponse("test.knock", channels->onKnock);
    commands.AddEcho("test.move", channels->onMoveSent);
});

struct HubTest : testing::Test, Tracked {
    devserver::DevServer server;
    SFSObserver& hub = SFSObserver::Instance();
    std::vector<int> knocks;

    void SetUp() override { SFSObserver::AddListener<Knock>("test.knock", this, &HubTest::OnKnock); }
    void OnKnock(const Knock& knock) { knocks.push_back(knock.count); }

    static sfs::SmartFox& Client() { return *EngineSmartFoxManager::SmartFoxInstance(); }

    void PumpUntil(const std::function<bool()>& isDone) {
        // ASSERT_TRUE leaves just this function, so when the wait fails the test is marked failed
        // but its caller carries on.
        ASSERT_TRUE(devserver::RunUntil(server, [&] {
            Client().ProcessEvents();
            return isDone();
        }));
    }

    void SignIn() {
        server.faults.withheldPushes = {"setgamesettings", "setaccountdata", "setnotifications"};
        // Each call registers a new client, so calling SignIn twice in a test acts as a reconnect.
        // The hub has to be registered with that client before it connects, or it would miss the
        // connection's first events.
        EngineSmartFoxManager::RegisterSmartfox(std::make_shared<sfs::SmartFox>());
        hub.Register(Client());
        Client().Connect("127.0.0.1", server.Port());
        PumpUntil(EngineSmartFoxManager::IsConnected);
        Client().Send(devserver::GuestLogin(server, "device"));
        PumpUntil([] { return Client().BuddyManager().Inited(); });
    }

    /// Returns once everything that was sent either way has been handled.
    void Settle() {
        // The server answers "test.settle" with a knock that has no count, which parses as 0.
        // Because it comes after whatever was sent before it, its arrival shows that the earlier
        // messages were handled. It is then popped, so tests see just their own knocks. This needs
        // OnKnock to be still listening, and a test's own knocks must not have a count of 0.
        const size_t before = knocks.size();
        server.ReplaceCommand("test.settle",
                              [](devserver::Account& sender, const SFSObject&) { sender.Push("test.knock"); });
        Client().Send({sfs::Controller::Extension, sfs::Action::CallExtension, {{"c", "test.settle"}}});
        PumpUntil([&] { return knocks.size() > before && knocks.back() == 0; });
        knocks.pop_back();
    }
};

TEST_F(HubTest, KeepsItsListenersOverAReconnect) {
    int logins = 0;
    QStringList losses;
    hub.OnLoginSucces.AddListener(this, [&] { ++logins; });
    hub.OnConnectionLost.AddListener(this, [&](const ConnectionLostViewModel& loss) { losses.append(loss.Reason()); });
    SignIn();
    SignIn();

    LogLines log;
    server.Player().Push("never heard of");
    server.Player().Push("test.knock", {{"count", "abandoned"}});
    server.Player().Push("test.knock", {{"count", 2}});
    server.Player().DropLine();
    PumpUntil([&] { return !losses.isEmpty(); });
    EXPECT_EQ(logins, 2);
    // The unknown command and the knock whose count is text are both dropped, leaving one log line
    // between them. The listener from SetUp, added before either client existed, hears the good
    // knock once, not once per sign-in.
    EXPECT_EQ(knocks, std::vector{2});
    EXPECT_EQ(losses, QStringList{"unknown"});
    EXPECT_EQ(log.Take().size(), 1);
}

TEST_F(HubTest, DropsTableCommandsOutsideARoom) {
    SignIn();
    int turns = 0, trumps = 0;
    hub.OnTurnFinish.AddListener(this, [&] { ++turns; });
    hub.OnSelectTrumpSuit.AddListener(this, [&] { ++trumps; });
    const auto pushBoth = [&] {
        server.Player().Push("turnfinish");
        server.Player().Push("selecttrumpsuit", {{"suitId", 2}, {"currentPlayerId", 1}, {"nextPlayerId", 1}});
    };
    pushBoth();
    server.CreateRoom().Join(server.Player());
    pushBoth();
    server.Player().LeaveRoom();
    pushBoth();
    // The pushes are merely queued until the client is pumped. Of the three rounds, before
    // joining, inside the room and after leaving, just the middle one counts.
    Settle();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(trumps, 1);
}

TEST_F(HubTest, ChecksTypesWhenFoundByName) {
    hub.AddCustomController<LoudKnock>("test.knock");
    // The custom controller makes the hub parse "test.knock" as LoudKnock, so 2 is heard as 20.
    // ExecuteCmd takes a finished response as it is, so the Knock below stays at 3. An unknown
    // name is ignored there, and after RemoveListener the last call reaches nobody.
    hub.Dispatch(BaseEvent::ExtensionResponse("test.knock", {{"count", 2}}));
    SFSObserver::ExecuteCmd("test.knock", MakeResponse<Knock>(SFSObject{{"count", 3}}));
    SFSObserver::ExecuteCmd("unknown", std::make_shared<Knock>());
    SFSObserver::RemoveListener<Knock>("test.knock", this, &HubTest::OnKnock);
    SFSObserver::ExecuteCmd("test.knock", std::make_shared<LoudKnock>());
    EXPECT_EQ(knocks, (std::vector{20, 3}));

    // StrEq compares the whole message, so rewording a complaint breaks this test. Adding a
    // listener to an unknown command throws, although executing one does not.
    const std::pair<Callback, const char*> misuses[] = {
        {[&] { hub.AddCustomController<Knock>("login"); }, "Wrong type for cmd: login  type: tessel::LoginViewModel"},
        {[&] { SFSObserver::ExecuteCmd("login", std::make_shared<Knock>()); }, "data must be tessel::LoginViewModel"},
        {[&] { SFSObserver::AddListener<Knock>("login", this, [] {}); }, "action must be tessel::LoginViewModel"},
        {[&] { SFSObserver::AddListener<Knock>("unknown", this, [] {}); }, "cmd is not registered to cmds map"},
        {[&] { hub.Dispatch(BaseEvent::ExtensionResponse("", {})); }, "cmd can not be NULL or Empty !"},
    };
    for (const auto& [misuse, complaint] : misuses) EXPECT_THAT(misuse, ThrowsMessage<Error>(StrEq(complaint)));
}

TEST_F(HubTest, ThrottlesAndKeepsAlive) {
    EXPECT_FALSE(EmptyRequest().Send());
    SignIn();
    std::vector<bool> wentOut;
    for (const double wait : {0.25, 0.25, 0.25, 0.25}) {
        Clock::Advance(wait);
        wentOut.push_back(ZoneRequest("start_knockout").Send());
    }
    // A request needs more than 0.25 and at most 0.5 seconds since the last one. The refused try
    // at 0.25 does not restart the wait, or the one at 0.5 would be refused too.
    EXPECT_EQ(wentOut, (std::vector{false, true, false, true}));

    std::vector<size_t> keepAlives;
    for (const double wait : {59, 1, 1}) {
        Clock::Advance(wait);
        EngineSmartFoxManager::RefreshIdleTime();
        Settle();
        keepAlives.push_back(server.Received("empty").size());
    }
    // Nothing goes out at 59 idle seconds, one keep-alive at 60, and none a second later because
    // the count has started again. Settle sends straight through the client, which does not reset
    // the idle time.
    EXPECT_EQ(keepAlives, (std::vector<size_t>{0, 1, 1}));
}

TEST_F(HubTest, SendsAMoveToTheServerOnlyOnlineAndInARoom) {
    std::vector<std::shared_ptr<Move>> echoes;
    channels->onMoveSent.AddListener(this, [&](const std::shared_ptr<Move>& echo) { echoes.push_back(echo); });
    SignIn();
    EXPECT_FALSE(Move("test.move").Send());

    devserver::Room& room = server.CreateRoom();
    room.Join(server.Player());
    // The client must have learned that it is in the room before the moves are sent, or they would
    // be refused like the one above.
    Settle();
    for (const GAME_STATUSES status : EnumValues<GAME_STATUSES>()) {
        GameManager::SetGameStatus(status);
        Move move("test.move");
        move.SetMovementIndex(7 + int(status));
        move.Send();
    }
    Settle();
    // The index tells which status let the move through: 7 belongs to the status with value 0, and
    // any other would add its own value. The refused moves leave no echo either.
    EXPECT_EQ(server.Received("test.move"), std::vector{(SFSObject{{"movementIndex", 7}})});
    EXPECT_EQ(std::ranges::find(server.Received(), "test.move", &devserver::ReceivedCommand::cmd)->roomId, room.Id());
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0]->MovementIndex(), 7);
}

TEST_F(HubTest, LetsAComponentHearRawEventsUntilItStops) {
    SignIn();
    QStringList heard;
    BaseOfEngineSmartFoxObject component;
    for (const char* name : {"first", "second"}) {
        component.AddEventListener(sfs::SFSEvent::ADMIN_MESSAGE,
                                   [&heard, name](const BaseEvent&) { heard.append(name); });
    }
    component.AddExtensionEventListener("raw", [&](const BaseEvent&) { heard.append("raw"); });
    for (int round = 0; round < 2; ++round) {
        server.Player().SendAdminMessage("hello");
        Settle();
        hub.OnExtensionResponse(BaseEvent::ExtensionResponse("raw", {}));
        component.RemoveMyAllEventListeners();
    }
    // A second listener for the same event is not added, so "second" is missing. Round two adds
    // nothing, since the component removed its listeners at the end of round one.
    EXPECT_EQ(heard, (QStringList{"first", "raw"}));
}

}  // namespace
}  // namespace tessel
