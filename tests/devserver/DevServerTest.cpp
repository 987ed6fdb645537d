/*
 * Exercises the development server from a client's side: a BareClient signs in and sends commands,
 * and the tests compare what it hears with the server's own accounts, rooms and records. Taking a
 * message removes it from what the client has heard, so a later Has speaks of a new one. Faults
 * and seeds are set on the running server and shape what it does next. Delayed work follows the
 * platform clock, which the tests move by hand.
 */
#include "devserver/BareClient.h"
#include "devserver/Fixtures.h"
#include "devserver/features/FeedbackFeature.h"
#include "platform/system/Clock.h"
#include "platform/system/Http.h"
#include "platform/system/Json.h"
#include "platform/system/Tasks.h"

#include <QFile>

namespace tessel::devserver {
namespace {

using namespace sfs::SFSEvent;

// The server is declared first because the client is built on it and must be destroyed before it.
struct DevServerTest : testing::Test, Tracked {
    DevServer server;
    BareClient ada{server, "ada"};

    // Drives the server and the posted tasks by turns until the transfer is done, since both sides
    // live in this process. A transfer that does not finish fails the expectation here rather than
    // at the caller.
    HttpResponse Fetch(const QString& path, const QByteArray& method = "GET") {
        const auto transfer = HttpTransfer::Send({.url = server.HttpUrl() + path, .method = method});
        EXPECT_TRUE(RunUntil(server, [&] {
            Tasks::RunPosted();
            return transfer->IsDone();
        }));
        return transfer->Response();
    }
};

TEST(Fixtures, SpellExactWireTypesAndMerge) {
    // A suffix on the key picks the wire type and is cut from the name: "ids:int[]" becomes an int
    // vector called "ids". Without one the value decides, so 1 is an int while 5000000000, too big
    // for 32 bits, becomes a long.
    SFSObject merged = FromJson(R"({"a": {"n": 1, "list": [1], "ids:int[]": [1]}, "big": 5000000000, "half": 0.5})");
    // Merging goes into nested objects key by key. Plain lists are joined, [1] and [2] giving [1,
    // 2], but a typed vector is replaced, so "ids" ends as [2]. "at:fromNow" turns into the
    // clock's UTC milliseconds plus 10.
    Merge(merged, FromJson(R"({"a": {"list": [2], "ids:int[]": [2], "s:short": 3}, "at:fromNow": 10, "f:float": 1})"));
    const SFSObject inner{{"n", 1}, {"list", SFSArray().Add(1).Add(2)}, {"ids", std::vector{2}}, {"s", short(3)}};
    EXPECT_EQ(
        merged,
        (SFSObject{{"a", inner}, {"big", 5'000'000'000LL}, {"half", 0.5}, {"at", Clock::UtcMs() + 10}, {"f", 1.0f}}));
    // A misspelt type is an error, not a key that happens to hold a colon.
    EXPECT_THROW(FromJson(R"({"a:lnog": 1})"), Error);
    EXPECT_THROW(FromJson(R"({"a:int[]": ["1"]})"), Error);
}

// A seed takes out entries that merging cannot, by their ids, anywhere in the fixtures.
TEST(Fixtures, LeaveOutDropsTheNamedEntriesOnly) {
    SFSObject fixtures = FromJson(R"({"news": {"list": [{"id": 1}, {"id": 2}, {"id": 3}, {"name": "no id"}]},
                                      "other": [{"id": 2}]})");
    // The ids apply at the path where they stand: "other" keeps its entry with id 2. A path that
    // the fixtures lack is passed over, and an entry without an id stays.
    LeaveOut(fixtures, FromJson(R"({"news": {"list": [2, 3]}, "absent": [1]})"));
    EXPECT_EQ(fixtures, FromJson(R"({"news": {"list": [{"id": 1}, {"name": "no id"}]}, "other": [{"id": 2}]})"));
    EXPECT_THROW(LeaveOut(fixtures, FromJson(R"({"news": 2})")), Error);
}

TEST_F(DevServerTest, RemembersAnAccountBetweenSignIns) {
    ASSERT_TRUE(ada.SignIn());
    ada.Send("setusersettings", {{"settingName", QStringList{"showChat"}}, {"setting", std::vector<bool>{false}}});
    ada.Self().SetVariables({{"coin", 70}});
    ada.Self().AddTo("coin", 7);
    ada.Client().Disconnect();
    ada.TakeEvent(CONNECTION_LOST);
    // The client knows of the lost line before the server need have noticed, so the next sign-in
    // waits until the account is free.
    ASSERT_TRUE(ada.WaitUntil([&] { return !ada.Self().IsConnected(); }));

    server.Seed(R"({"settings": {"du": 3}})");
    ASSERT_TRUE(ada.SignIn());
    // 70 and the 7 added to it come back as a double, whatever number type they were set with.
    EXPECT_EQ(ada.Client().MySelf()->GetVariable("coin")->Value(), sfs::SFSValue(77.0));
    EXPECT_EQ(ada.Take("setaccountdata").Get<SFSObject>("appSettings").Find<bool>("showChat"), false);
    EXPECT_EQ(ada.Take("setgamesettings").Get<int>("du"), 3);
    EXPECT_NE(&server.Player(), &ada.Self());
}

TEST_F(DevServerTest, AnswersInTheLanguageOfTheSignIn) {
    const auto firstNews = [](const SFSObject& notifications) {
        return notifications.Get<SFSArray>("announcements2").GetSFSObject(0).Get<QString>("subject");
    };
    // The answer comes after a delay on the platform clock, so the clock moves on with each check.
    // If none comes, the empty string fails the caller's comparison.
    const auto supportAnswer = [&] {
        ada.Send("userfeedback", {{"subject", "Chips"}});
        return ada.WaitUntil([&] {
            Clock::Advance(1);
            return ada.Has("addnewsfeed");
        })
                   ? ada.Take("addnewsfeed").Get<QString>("message")
                   : QString();
    };
    ASSERT_TRUE(ada.SignIn());
    const SFSObject turkish = ada.Take("setnotifications");
    EXPECT_EQ(firstNews(turkish), "Kahvehaneye hoş geldin!");
    EXPECT_THAT(supportAnswer().toStdString(), testing::StartsWith("Mesajını aldık"));
    ada.Client().Disconnect();
    ada.TakeEvent(CONNECTION_LOST);

    // The language goes out with a sign-in, which is why the client has to leave and come back for
    // the change to show.
    ada.language = "english";
    // The seeded entry joins the list instead of replacing it, and its text has no translation, so
    // it is expected last and unchanged among the English news.
    server.Seed(R"({"notifications": {"announcements2": [{"id": 7, "subject": "Yalnız Türkçe"}]}})");
    ASSERT_TRUE(ada.SignIn());
    const SFSObject english = ada.Take("setnotifications");
    EXPECT_EQ(firstNews(english), "Welcome to the coffee house!");
    EXPECT_EQ(english.Get<SFSArray>("versionHistory").GetSFSObject(0).Get<QString>("text").left(9), "The coffe");
    const SFSArray entries = english.Get<SFSArray>("announcements2");
    EXPECT_EQ(entries.GetSFSObject(entries.Size() - 1).Get<QString>("subject"), "Yalnız Türkçe");
    EXPECT_THAT(supportAnswer().toStdString(), testing::StartsWith("We got your message"));
}

TEST_F(DevServerTest, RefusesWithholdsAndDropsOnRequest) {
    server.faults.refuseLogin = Refusal::Banned(5000, "rude");
    EXPECT_FALSE(ada.SignIn());
    // The refusal's code and reason reach the client as one string, joined by a bar.
    EXPECT_EQ(ada.TakeEvent(LOGIN_ERROR).Get<QString>("errorMessage"), "5000|rude");
    // A refused login leaves the connection open, so the client closes it and takes the event
    // before the next attempts.
    ada.Client().Disconnect();
    ada.TakeEvent(CONNECTION_LOST);

    // The handshake and the login take four messages, and the buddy list is the fourth after them.
    for (int count = 1; count < 8; ++count) {
        // Assigning the whole struct also clears the refusal set above; otherwise the sign-in
        // would fail for the wrong reason.
        server.faults = {.dropAfterMessages = count};
        EXPECT_FALSE(ada.SignIn()) << count;
    }

    // A withheld push does not hold up the sign-in; the client just goes without it while the
    // others arrive.
    server.faults = {.withheldPushes = {"setaccountdata"}};
    ASSERT_TRUE(ada.SignIn());
    EXPECT_TRUE(ada.Has("setgamesettings"));
    EXPECT_FALSE(ada.Has("setaccountdata"));
}

TEST_F(DevServerTest, CutsTheLineRightBehindTheMessageThatItCountsTo) {
    ASSERT_TRUE(ada.SignIn());
    const size_t before = server.Sent().size();
    EXPECT_EQ(server.Sent().back().receiver, &ada.Self());
    // Counting starts when the fault is set, not with the connection: "first" and "second" go out
    // and the line is cut before "third".
    server.faults.dropAfterSent = 2;
    for (const char* cmd : {"first", "second", "third"}) ada.Self().Push(cmd);
    ada.Take("first");
    ada.Take("second");
    ada.TakeEvent(CONNECTION_LOST);
    EXPECT_FALSE(ada.Has("third"));
    // The fault clears itself once it has struck, so it does not cut a later connection.
    EXPECT_FALSE(server.faults.dropAfterSent);
    // The record holds what was really sent, so "third" does not appear in it.
    ASSERT_EQ(server.Sent().size(), before + 2);
    EXPECT_EQ(server.Sent().back().name, "second");
}

TEST_F(DevServerTest, FiresTimersByThePlatformClock) {
    QString fired;
    // The second argument owns the timer. This one is registered first but is due last, which
    // tells order of time from order of registration.
    server.After(2, this, [&] { fired += "late"; });
    server.After(1, this, [&] { fired += "early "; });
    Room& room = server.CreateRoom();
    server.After(1, &room, [&] { fired += "orphan "; });
    // Removing a room takes its timers along, so a callback cannot run for a room that is gone.
    server.RemoveRoom(room);
    server.Poll();
    EXPECT_EQ(fired, "");
    Clock::Advance(2);
    // Both remaining timers are overdue in this one poll and still run by due time.
    server.Poll();
    EXPECT_EQ(fired, "early late");
}

TEST_F(DevServerTest, ListsTheLobbyRoomsAndMyBuddyStateAsTheProtocolsOwnServerDoes) {
    const Room& lounge = server.CreateRoom({.isGame = false, .group = lobbyGroup});
    // This one is a game room outside the lobby group and must not turn up in the room list below.
    server.CreateRoom();
    ada.Self().AddBuddy(server.AddBot("Bot"));
    ASSERT_TRUE(ada.SignIn());
    // Returns a copy of the first message sent under that name, which must exist by the time of
    // the call.
    const auto sent = [&](const QString& name) {
        return std::ranges::find(server.Sent(), name, &SentMessage::name)->data;
    };

    EXPECT_EQ(sent("@1").Require<SFSArray>("rl"), SFSArray().Add(lounge.Describe()));
    const SFSObject buddies = sent("@200");
    EXPECT_EQ(buddies.Require<SFSArray>("bl").Size(), 1);
    EXPECT_EQ(buddies.Require<SFSArray>("mv"), VariableList(ada.Self().BuddyVariables()));
    EXPECT_EQ(buddies.Require<QStringList>("bs"), (QStringList{"Available", "Away", "Occupied"}));
}

TEST_F(DevServerTest, HandsOutLinksAndKeepsWhatPlayersTellIt) {
    ASSERT_TRUE(ada.SignIn());
    const QString dbId = QString::number(ada.Self().DbId());
    const std::pair<int, QString> invitations[] = {{0, "/invite/referral/" + dbId}, {1, "/invite/join_room/" + dbId}};
    for (const auto& [shareType, path] : invitations) {
        ada.Send("get_invite_link", {{"t", shareType}});
        EXPECT_EQ(ada.Take("get_invite_link").Get<QString>("inviteLink"), server.HttpUrl() + path);
    }
    // Share type 2 gets no reply. The "gsl" behind it serves as a marker: once its answer is in,
    // the earlier request has been dealt with, so the missing link means something.
    ada.Send("get_invite_link", {{"t", 2}});
    ada.Send("gsl");
    EXPECT_EQ(ada.Take("ssl"), (SFSObject{{"s", true}, {"l", server.HttpUrl() + "/survey"}}));
    EXPECT_FALSE(ada.Has("get_invite_link"));
    // An empty link counts as no survey: the reply says false and leaves out the "l" key
    // altogether.
    server.Seed(R"({"links": {"survey": ""}})");
    ada.Send("gsl");
    EXPECT_EQ(ada.Take("ssl"), (SFSObject{{"s", false}}));

    ada.Send("setratingresult", {{"result", 4}, {"place", "main_lobby"}, {"message", "iyi"}});
    ada.Send("mr", {{"i", 7}, {"m", 3}});
    ada.Send("mr", {{"i", 7}, {"m", 3}});
    ada.Send("srtvu", {{"u", "https://recordings.example/ada"}});
    // Nothing is heard back for the commands above, so a last command marks the end: when the
    // server has received it, the earlier ones have been handled.
    ada.Send("empty");
    ASSERT_TRUE(ada.WaitUntil([&] { return server.Received("empty").size() == 1; }));
    const auto& feedback = server.Get<FeedbackFeature>();
    EXPECT_EQ(feedback.ratings.at(ada.Self().DbId()), (FeedbackFeature::Rating{4, "main_lobby", "iyi"}));
    // The same report was sent twice and is kept once.
    EXPECT_EQ(feedback.reports, (std::vector{FeedbackFeature::Report{ada.Self().DbId(), 7, 3}}));
    EXPECT_EQ(feedback.recordings.at(ada.Self().DbId()), "https://recordings.example/ada");
}

// The seed of ./run greets a brand-new guest: one who has played nothing and told nothing, whom the tours await.
TEST_F(DevServerTest, TheNewcomersSeedTellsOfNoHistory) {
    QFile seed(":/devserver/newcomer.json");
    ASSERT_TRUE(seed.open(QFile::ReadOnly));
    server.Seed(seed.readAll().constData());
    BareClient guest{server, "guest"};
    ASSERT_TRUE(guest.SignIn());
    const auto profileOf = [&](const Account& subject) {
        guest.Send("getuserprofile", {{"dbId", subject.DbId()}});
        return guest.Take("setuserprofile");
    };

    // He has bought no premium time and written to no one, so the support desk has answered him nothing.
    for (const char* premium :
         {"add_buddy_finish_time", "private_table_finish_time", "who_view_finish_time", "discovery_finish_time"})
        EXPECT_EQ(guest.Self().Number(premium), 0) << premium;
    std::vector<int> news;
    for (const sfs::SFSValue& entry : guest.Take("setnotifications").Get<SFSArray>("announcements2"))
        news.push_back(entry.As<SFSObject>().Get<int>("id"));
    EXPECT_THAT(news, testing::Contains(101));
    EXPECT_THAT(news, testing::Not(testing::Contains(201)));

    // The most chips he held stays when his balance falls again.
    const qint64 start = guest.Self().Number("coin");
    // The balance runs from start to start + 5000 and then to start - 3000, so the peak checked
    // below differs from both the first and the last balance.
    guest.Self().AddTo("coin", 5000);
    guest.Self().AddTo("coin", -8000);
    const SFSObject mine = profileOf(guest.Self());
    for (const char* count : {"totalPlayed", "victory", "gamesCompleted", "totalJackpot", "age", "horoscope"})
        EXPECT_EQ(mine.Get<int>(count), 0) << count;
    EXPECT_EQ(mine.Get<QString>("location"), "");
    EXPECT_TRUE(mine.Get<std::vector<bool>>("lastGames").empty());
    EXPECT_GE(mine.Get<qint64>("entranceDate"), Clock::UtcMs() - 60'000);
    EXPECT_EQ(mine.Get<qint64>("maxChipAmount"), start + 5000);
    // Chips put straight into the account are not winnings, so the 5000 above do not count for the
    // day.
    EXPECT_EQ(mine.Get<qint64>("dailyChip"), 0);
    // Without a game played the key is absent, not zero, as zero could be read as a game type.
    EXPECT_FALSE(mine.ContainsKey("favoriteGame"));
    guest.Send("getleaderboard", {{"type", 0}, {"pageSize", 3}});
    EXPECT_EQ(guest.Take("setleaderboard").Get<SFSObject>("my").Get<qint64>("chip"), 0);
    for (const char* count : {"gamesPlayed", "game_won", "gamesFinished"})
        EXPECT_EQ(guest.Self().Number(count), 0) << count;
    EXPECT_EQ(guest.Self().Variables().Get<SFSArray>("achievements").Size(), 0);
    EXPECT_EQ(guest.Self().Variables().Get<QString>("tutorial_complete"), "0");
    EXPECT_TRUE(
        guest.Self().Variables().Get<SFSObject>("rewards").Get<SFSObject>("daily_reward").Get<bool>("isClaimable"));

    // The hall's other people keep theirs.
    Account& regular = server.AddBot("Kerem", {});
    const SFSObject theirs = profileOf(regular);
    EXPECT_GT(theirs.Get<int>("totalPlayed"), 0);
    EXPECT_GT(theirs.Get<int>("age"), 0);
    EXPECT_GT(regular.Number("gamesPlayed"), 0);
}

TEST_F(DevServerTest, AnswersTheWebApi) {
    const QString status = "/public/server-status?app-id=sandbox&version=1.0.0";
    EXPECT_EQ(Fetch("/probe", "HEAD").status, 200);
    EXPECT_EQ(Fetch("/nowhere").status, 404);
    EXPECT_EQ(Fetch(status).body, R"({"server-ip":"127.0.0.1"})");
    // Requests are looked up by the beginning of their path, so "/public" finds the status
    // request.
    EXPECT_EQ(server.ReceivedHttp("/public").at(0).query.queryItemValue("version"), "1.0.0");
    server.faults.maintenance = QJsonObject{{"message", "soon"}};
    EXPECT_TRUE(Json::ParseObject(Fetch(status).Text()).contains("maintenance"));
    // The error wins over the maintenance notice, which is still set.
    server.faults.httpErrors["/public"] = 503;
    EXPECT_EQ(Fetch(status).status, 503);

    EXPECT_EQ(QImage::fromData(Fetch("/pictures/ada?width=90&height=60").body).size(), QSize(90, 60));
    EXPECT_FALSE(QImage::fromData(Fetch("/pictures/art/items/chest").body).isNull());
    EXPECT_EQ(Fetch("/pictures/art/none").status, 404);

    // Holding comes before the error set above: the request is counted as held instead of being
    // answered with 503.
    server.faults.heldHttpPaths = {"/public"};
    const auto waiting = HttpTransfer::Send({.url = server.HttpUrl() + status});
    EXPECT_TRUE(RunUntil(server, [&] { return server.HeldHttpRequests() == 1; }));
    // Aborting on the client's side must release the held request on the server too, or the count
    // would stay at one.
    waiting->Abort();
    EXPECT_TRUE(RunUntil(server, [&] { return server.HeldHttpRequests() == 0; }));
}

}  // namespace
}  // namespace tessel::devserver
