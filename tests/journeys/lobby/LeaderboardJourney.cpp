/*
 * Plays the leaderboard and the two search boxes through the lobby's own taps and keys, against a
 * test server held by the journey. A test seeds accounts, settings or faults first, enters the
 * lobby, and then checks two sides: what is shown, and which requests reached the server. Where
 * the number of requests matters, it is read just before the action and compared as a difference,
 * because the lobby may have asked for a board already.
 */
#include "journeys/lobby/LobbyJourney.h"
#include "lobby/search/SearchBuddy.h"
#include "lobby/search/SearchTeam.h"
#include "support/AtRest.h"
#include "ui/utils/UserUtils.h"

namespace tessel::lobby {

TEST_F(LobbyJourney, ThePodiumFillsStepByStepAndTheListFindsMe) {
    server.Seed(
        R"({"settings": {"specialLeaderBoard": {"specialLeaderBoardTTL:long": 7200000, "ruleUrl": "https://tessel.example/rules"}}})");
    EnterLobby();
    Tap("LeaderboardBtn");
    WaitFor("Podium1");
    // The pauses bracket the second step: it is still hidden after 0.3 seconds and shown after
    // 0.7, while the third has yet to come.
    Advance(0.3);
    EXPECT_FALSE(IsShown("Podium2"));
    Advance(0.4);
    EXPECT_TRUE(IsShown("Podium2") && !IsShown("Podium3"));
    WaitFor("MyRow");
    Tap("Leaderboard/Rules");
    EXPECT_THAT(OpenedAddresses(), testing::ElementsAre("https://tessel.example/rules"));
    Screenshot("lobby-leaderboard-special");

    Tap("Richest");
    WaitFor("Row/Compare");
    EXPECT_FALSE(IsShown("Leaderboard/Rules") || IsShown("Leaderboard/TimeLeft"));
    Screenshot("lobby-leaderboard-richest");

    // An account without a link is offered the linking instead of a board, so the tap must leave
    // this count unchanged.
    const size_t asked = server.Received("getleaderboard").size();
    Tap("Friends");
    WaitFor("LinkAccount");
    Screenshot("lobby-leaderboard-unlinked");
    EXPECT_EQ(server.Received("getleaderboard").size(), asked);
}

TEST_F(LobbyJourney, TheLeadersStripSaysSoWhenTheyDoNotComeAndAsksOnTheNextLook) {
    server.faults.ignoredCommands = {"getleaderboard"};
    EnterLobby();
    WaitFor("LeadersUnanswered", 11);
    EXPECT_TRUE(Sees(Text("LOBBY.LEADERS_NO_ANSWER")));
    Screenshot("lobby-leaders-unanswered");

    // Resetting the faults lets the server answer again, before the board is opened.
    server.faults = {};
    const size_t asked = server.Received("getleaderboard").size();
    Tap("LeaderboardBtn");
    WaitFor("Podium1");
    Back();
    WaitFor("Leader1");
    EXPECT_FALSE(IsShown("LeadersUnanswered"));
    // One request for opening the board and one for the strip on the way back.
    EXPECT_EQ(server.Received("getleaderboard").size(), asked + 2);
}

TEST_F(LobbyJourney, TheFriendsBoardCallsAndJoinsBuddies) {
    // Without a linked account the friends tab would show the link offer, and no buddy could be
    // reached.
    server.Seed(R"({"variables": {"account_linking": {"play_games_linked": "g1"}}})");
    devserver::Account& away = AddBuddy("Nermin", false);
    devserver::Account& here = AddBuddy("Kemal Usta", true);
    Ignore("joingame");
    Ignore("sendpushnotification");
    EnterLobby();
    Tap("LeaderboardBtn");
    WaitFor("Podium1");
    Tap("Friends");
    Tap("Leaderboard/Challenge");
    EXPECT_EQ(Await("sendpushnotification").Get<int>("toUserId"), away.DbId());
    EXPECT_FALSE(Get<Button>("Leaderboard/Challenge")->IsUsable());

    WaitFor("Podium3");
    // The buddy sits down only now, so the join button has to appear on a board that is already
    // open.
    devserver::Room& table = server.CreateRoom();
    table.Join(here);
    WaitFor("Leaderboard/Join");
    WaitFor([this] { return LeaderboardsAtRest(*this); }, "the podium to fill");
    // Three buddies all stand on the podium, and the places below say that nobody else is there.
    EXPECT_TRUE(Sees(Text("LEADERBOARD.ONLY_PODIUM")));
    Screenshot("lobby-leaderboard-friends");
    Tap("Leaderboard/Join");
    EXPECT_EQ(Await("joingame").Get<int>("gameRoomId"), table.Id());
}

TEST_F(LobbyJourney, ATimedBoardIsAskedForAgainWhenItEnds) {
    EnterLobby();
    // Replaced after the lobby is entered. Every answer grants another 5 seconds, so the 11
    // seconds below hold two ends, at about 5 and 10, and two further requests.
    server.ReplaceCommand("getleaderboard", [](devserver::Account& sender, const SFSObject&) {
        sender.Push("setleaderboard", devserver::FromJson(R"({"type": 0, "people": [], "remainingTime:long": 5000})"));
    });
    Tap("LeaderboardBtn");
    WaitForText(Text("LEADERBOARD.EMPTY"));
    const size_t asked = server.Received("getleaderboard").size();
    Advance(11);
    EXPECT_EQ(server.Received("getleaderboard").size(), asked + 2);
}

TEST_F(LobbyJourney, TheSearchBoxesTellNumbersFromNames) {
    EnterLobby();
    const auto search = [this](const QString& text) {
        Type("SearchField", text);
        PressKey(Qt::Key_Return);
    };
    auto* buddies = Place<SearchBuddy>("SearchBuddyPrefab { y: 300 }");
    search("Kemal 2");
    EXPECT_EQ(buddies->LastSearch(), "Kemal 2");
    Tap("ClearSearch");
    // Digits only, but above 2,147,483,647, the most a 32-bit int holds, so it is refused rather
    // than searched as a name.
    search("99999999999");
    WaitForText(Text("SEARCH_PROFILE.INT_PARSE_ERROR"));
    search("123");
    EXPECT_EQ(Await("getuserprofile").Get<int>("dbId"), UserUtils::DatabaseId(123));
    WaitForText(Text("MINI_PROFILE.NOT_EXIST_ERROR"));
    // Both boxes name their parts SearchField and ClearSearch, so the first has to go before the
    // second is placed.
    buddies->Destroy();

    int searches = 0;
    auto* teams = Place<SearchTeam>("SearchTeamPrefab { y: 300 }");
    teams->OnSearch.AddListener(this, [&searches] { ++searches; });
    search("Kartallar");
    // An empty search is not announced, but clearing the field after a real one is, which makes
    // two.
    search("");
    EXPECT_EQ(searches, 1);
    Tap("ClearSearch");
    EXPECT_EQ(searches, 2);
    search("a?");
    WaitForText(Text("TEAM_LIST.SEARCH.PARSE_ERROR"));
    EXPECT_EQ(searches, 2);
}

}  // namespace tessel::lobby
