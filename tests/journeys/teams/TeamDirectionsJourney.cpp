#include "journeys/teams/TeamsJourney.h"
#include "support/Directions.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

// A name that ends in an open right-to-left override, after closing an isolate that it never opened.
const QString overridden = "Kemal Usta\u2069\u202e";

/// Where the teams join another player's name into a sentence of their own, nothing in it turns the rest around.
class TeamDirectionsJourney : public TeamsJourney {
protected:
    /// Every shown text that holds the name inside a larger one keeps it inside its own isolate.
    void ExpectDirectionsKeptApart(const char* place) {
        QStringList larger = Texts().filter(QChar(0x202e));
        larger.removeAll(overridden);
        EXPECT_FALSE(larger.isEmpty()) << place << " shows the name inside no other text";
        for (const QString& text : larger)
            EXPECT_TRUE(KeepsDirectionsApart(text)) << place << ": " << text.toStdString();
    }

    const int openTeam = teams.TeamNamed("Kahve Dostları");
};

TEST_F(TeamDirectionsJourney, AnInvitationNamesItsSenderApart) {
    devserver::Account& inviter = *teams.Members(teams.TeamNamed("Boğaz Kartalları"))[0];
    inviter.SetVariables({{"name", overridden}});
    SignIn();
    WaitForMenu(Menus::MainLobby);
    server.RunCommand(inviter, "tir", {{"i", player.DbId()}});
    WaitFor("TeamDot");
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    WaitFor("Teams/Team/Accept");
    WaitFor([&] { return !Texts().filter(QChar(0x202e)).isEmpty(); }, "the line about the invitation");
    ExpectDirectionsKeptApart("the invitation");
}

// The leader's questions before promoting, demoting and removing a member.
TEST_F(TeamDirectionsJourney, TheLeadersQuestionsNameTheMemberApart) {
    teams.Enrol(player, openTeam, 0);
    devserver::Account& member = *teams.Members(openTeam)[2];
    member.SetVariables({{"name", overridden}});
    SignIn();
    WaitForMenu(Menus::MainLobby);
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamView);
    WaitFor("MyMember");
    for (const char* option : {"MemberOptions/Promote", "MemberOptions/Kick"}) {
        QQuickItem* row = nullptr;
        for (QQuickItem* each : FindAll("Members/Member")) {
            if (Texts(each).contains(overridden)) row = each;
        }
        ASSERT_TRUE(row) << "a row for the member";
        for (QQuickItem* edit : FindAll("EditMember")) {
            if (edit->parentItem() == row) Tap(edit);
        }
        Tap(option);
        WaitForMenu(Menus::InfoBox);
        ExpectDirectionsKeptApart(option);
        Tap("InfoBox/Cancel");
        WaitFor([] { return !MenuManager::IsMenuShowing(Menus::InfoBox); }, "the question closed");
    }
}

}  // namespace
}  // namespace tessel::teams
