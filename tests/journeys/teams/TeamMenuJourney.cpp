/*
 * Takes a player without a team through the team menu: listing, searching, viewing and joining.
 * Search and list share one command, so the tests tell its uses apart by how many the server has
 * received and by the search text sent along. The journeys differ in what stands in the way:
 * nothing, a server that stays silent, or an account that is not linked.
 */
#include "app/GameManager.h"
#include "journeys/teams/TeamsJourney.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

class TeamMenuJourney : public TeamsJourney {};

TEST_F(TeamMenuJourney, APlayerFindsAnOpenTeamAndJoinsIt) {
    SignIn();
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    WaitForText("Kahve Dostları");
    Picture("list");

    Type("SearchField", "Kartal");
    Tap("Search");
    // The second list request is the search; the first was sent when the menu opened.
    EXPECT_EQ(Await("ctlr", 2).Get<QString>("s"), "Kartal");
    WaitForText("Boğaz Kartalları");
    EXPECT_FALSE(Sees("Kahve Dostları"));
    Tap("Teams/Team/View");
    WaitForMenu(Menus::TeamView);
    WaitForText("Deniz Kaptan");
    Picture("outsider");

    Tap("Join");
    EXPECT_EQ(Await("ctj").Get<int>("t"), teams.TeamNamed("Boğaz Kartalları"));
    WaitFor("MyMember");
    EXPECT_EQ(GameManager::Account()->Team().TeamId(), teams.TeamNamed("Boğaz Kartalları"));
    WaitFor("TeamChat");
    Picture("joined");
}

TEST_F(TeamMenuJourney, ASearchThatIsNotAnsweredGivesTheButtonBackAndSaysSo) {
    SignIn();
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    WaitForText("Kahve Dostları");
    server.faults.ignoredCommands = {"ctlr"};
    Type("SearchField", "Kartal");
    Tap("Search");
    // The search button stays hidden while an answer is awaited and must return between 9 and 10.5
    // seconds.
    Advance(9);
    EXPECT_FALSE(IsShown("Search"));
    WaitFor("Search", 1.5);
    EXPECT_TRUE(Sees(Text("WIDGETS.NO_ANSWER")));
    Picture("search-unanswered");

    // The list's own note says so too, and the controls around it are free again.
    EXPECT_TRUE(Sees(Text("TEAM_LIST.NO_ANSWER")));
    EXPECT_TRUE(Get<Button>("CreateTeam")->IsUsable());
    server.faults = {};
    Tap("Search");
    // Third after the opening one and the unanswered one, which counts as received too. The field
    // has kept its text, so nothing is typed again.
    EXPECT_EQ(Await("ctlr", 3).Get<QString>("s"), "Kartal");
    WaitForText("Boğaz Kartalları");
    EXPECT_FALSE(IsShown("Unanswered"));
}

TEST_F(TeamMenuJourney, AGuestIsToldToLinkAndKeptOutOfTeams) {
    // Replaces the link that the base class's constructor set, and must come before sign-in.
    player.SetVariables({{"account_linking", SFSObject{}}});
    SignIn();
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    WaitFor("LinkHint");
    Tap("QuickJoin");
    // The button still sends the request for a guest; the refusal shows only afterwards, and he
    // stays in the menu without a team.
    Await("ctj");
    WaitForText(Text("TEAM.NOTIFICATIONS.JOIN_TEAM_RESULT.FAIL"));
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::TeamMenu);
    EXPECT_FALSE(GameManager::Account()->Team().HasTeam());
}

}  // namespace

}  // namespace tessel::teams
