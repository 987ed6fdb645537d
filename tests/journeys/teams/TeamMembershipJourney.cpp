/*
 * Plays team membership from both sides: the player as leader, applicant, member and invited
 * guest, with someone else acting opposite him. That other party is either a second connected
 * client, an account in whose name the server runs a command, or a message pushed straight to the
 * player. Most checks therefore pair the screen with the server's own record of teams, roles and
 * requests. Roles travel as numbers, 0 for the leader and 1 for the co-leader, and accounts are
 * looked up by their place in the team's member list.
 */
#include "app/GameManager.h"
#include "devserver/BareClient.h"
#include "journeys/teams/TeamsJourney.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

class TeamMembershipJourney : public TeamsJourney {
protected:
    /// The lobby's team door lights its dot.
    void WaitForTeamDot() { WaitFor("TeamDot"); }

    // Waits until the lobby is the current menu before tapping its button; right after SignIn
    // something else may still be in front.
    void OpenTeamsAfterThePopups() {
        WaitForMenu(Menus::MainLobby);
        OpenTeamsFromLobby();
    }

    /// The player leads the private team, which `applicant` asks to join.
    void LeadWithOneRequestFrom(devserver::BareClient& applicant) {
        // Role 0 makes the player the leader. It is set before sign-in, so his client starts out
        // as one.
        teams.Enrol(player, privateTeam, 0);
        SignIn();
        ASSERT_TRUE(applicant.SignIn());
        // Only a linked account may ask to join.
        applicant.Self().SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-2")}}}});
        applicant.Send("ctj", {{"t", privateTeam}});
        OpenTeamsAfterThePopups();
        WaitForMenu(Menus::TeamView);
        // The badge must show the count as well as be visible, so that callers start with exactly
        // one request waiting.
        WaitFor([&] { return IsShown("RequestsBadge") && TextOf("RequestsBadge") == "1"; }, "one waiting request");
    }

    // Both ids are looked up through the base class's teams, which is initialised before these
    // members.
    const int privateTeam = teams.TeamNamed("Lale Devri");
    const int openTeam = teams.TeamNamed("Kahve Dostları");
};

TEST_F(TeamMembershipJourney, ALeaderAcceptsASecondPlayersRequest) {
    devserver::BareClient second(server);
    LeadWithOneRequestFrom(second);
    // The seeded leader has handed over: one team, one leader.
    EXPECT_EQ(Texts(Find("Members")).count(Text("TEAM.ROLE.LEADER")), 1);
    // A member's role and whether he is online share a line, which shows both whole in every shape.
    const QSize usual = Window().size();
    for (const QSize size : {QSize(960, 720), QSize(1080, 720), QSize(1600, 720), usual}) {
        Resize(size);
        Advance(0.2);
        for (QQuickItem* online : FindAll("Member/Presence/Online")) {
            // The width that counts is that of the presence item two levels up, so the text's
            // bounds are mapped into it; half a unit is left for rounding.
            const QQuickItem* presence = online->parentItem()->parentItem();
            const QRectF shown = online->mapRectToItem(presence, online->boundingRect());
            EXPECT_LE(shown.right(), presence->width() + 0.5) << size.width();
        }
        for (QQuickItem* role : FindAll("Member/Role")) {
            EXPECT_FALSE(role->findChild<QQuickItem*>()->property("truncated").toBool()) << size.width();
        }
    }
    Picture("badge-request");
    Tap("JoinRequests");
    WaitFor("Requests/Request");
    Picture("join-requests");
    Tap("Requests/Request/Accept");
    EXPECT_EQ(Await("ctjr").Get<int>("r"), 1);
    // The request seen above proves only that the client asked; this waits until the server has
    // really moved the applicant into the team.
    WaitFor([&] { return teams.TeamOf(second.Self()) == privateTeam; }, "the applicant's membership");
    EXPECT_FALSE(Get<Button>("Requests/Request/Accept")->IsUsable());
    EXPECT_FALSE(IsShown("RequestsBadge"));
}

TEST_F(TeamMembershipJourney, AFullTeamKeepsEveryAcceptOffWhileThePopupLives) {
    devserver::BareClient second(server);
    LeadWithOneRequestFrom(second);
    Tap("JoinRequests");
    WaitFor("Requests/Request");
    EXPECT_TRUE(Get<Button>("Requests/Request/Accept")->IsUsable());

    // The result is pushed without any accept having been tapped; code 4 is the one shown as a
    // full team.
    server.Player().Push("stjr", {{"r", 4}});
    WaitForText(Text("TEAM.NOTIFICATIONS.TEAM_REQUEST_RESULT.TEAM_FULL"));
    // Closing and reopening shows that the full state outlives one opening of the popup. Only
    // accepting is barred: declining needs no free place.
    Tap("JoinRequestsPopover/Close");
    Tap("JoinRequests");
    WaitFor("Requests/Request");
    EXPECT_FALSE(Get<Button>("Requests/Request/Accept")->IsUsable());
    EXPECT_TRUE(Get<Button>("Requests/Request/Decline")->IsUsable());
}

TEST_F(TeamMembershipJourney, AListOfTeamsThatDoesNotComeIsSaidSoAndAskedForAgain) {
    SignIn();
    server.faults.ignoredCommands = {"ctlr"};
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    // The note is due between 9 and 10.5 seconds after the request, not earlier.
    Advance(9);
    EXPECT_FALSE(IsShown("Unanswered"));
    WaitFor("Unanswered/Retry", 1.5);
    EXPECT_TRUE(Sees(Text("TEAM_LIST.NO_ANSWER")));
    Picture("list-unanswered");
    server.faults = {};
    Tap("Unanswered/Retry");
    WaitForText("Lale Devri");
    EXPECT_FALSE(IsShown("Unanswered"));

    // A team's own page, whose members do not come.
    server.faults.ignoredCommands = {"cti"};
    Tap("Teams/Team/View");
    WaitForMenu(Menus::TeamView);
    WaitFor("Unanswered/Retry", 11);
    EXPECT_TRUE(Sees(Text("TEAM_VIEW.NO_ANSWER")));
    Picture("team-unanswered");
    server.faults = {};
    Tap("Unanswered/Retry");
    WaitFor("Member/Role");
    EXPECT_FALSE(IsShown("Unanswered"));
}

TEST_F(TeamMembershipJourney, AnApplicantHearsThatTheLeaderAccepted) {
    SignIn();
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    WaitForText("Lale Devri");
    Type("SearchField", "Lale");
    Tap("Search");
    // The first request came from opening the menu, the second from the search.
    Await("ctlr", 2);
    // Waiting for a single row makes sure that the tap below opens the team searched for, not a
    // row of the earlier list.
    WaitFor([&] { return FindAll("Teams/Team").size() == 1; }, "the one team");
    Tap("Teams/Team/View");
    WaitForMenu(Menus::TeamView);
    WaitForText(Text("TEAM.INFO_PANEL_BUTTONS.REQUEST_JOIN"));
    Tap("Join");
    WaitForText(Text("TEAM.NOTIFICATIONS.JOIN_TEAM_RESULT.SUCCESS"));
    EXPECT_FALSE(Get<Button>("Join")->IsUsable());

    devserver::Account& leader = *teams.Members(privateTeam)[0];
    // The leader has no client here: the server runs the answer in his name, with the id of the
    // player's open request and 1 for accepted.
    server.RunCommand(leader, "ctjr", {{"p", teams.OpenRequestOf(privateTeam, player)}, {"r", 1}});
    WaitForText(Text("TEAM.ACCEPTED_TEAM.TITLE"));
    // The news that the request reached the team, still on screen, makes way for the news that it was taken.
    Advance(0.6);
    EXPECT_FALSE(Sees(Text("TEAM.NOTIFICATIONS.JOIN_TEAM_RESULT.SUCCESS")));
    Picture("accepted");
    Tap("InfoBox/Ok");
    WaitFor("MyMember");
    EXPECT_EQ(GameManager::Account()->Team().TeamId(), privateTeam);
}

TEST_F(TeamMembershipJourney, TheLeaderPromotesThenRemovesAMember) {
    teams.Enrol(player, openTeam, 0);
    // Taken from the server's list after the player has joined, so the index counts him too.
    devserver::Account& kerem = *teams.Members(openTeam)[2];
    SignIn();
    OpenTeamsAfterThePopups();
    WaitForMenu(Menus::TeamView);
    WaitFor("MyMember");
    const auto openOptionsOf = [&](const QString& name) {
        QQuickItem* target = nullptr;
        for (QQuickItem* row : FindAll("Members/Member")) {
            if (Texts(row).contains(name)) target = row;
        }
        ASSERT_TRUE(target);
        // The edit buttons of all rows share one name, so the right one is found by its parent
        // row.
        for (QQuickItem* edit : FindAll("EditMember")) {
            if (edit->parentItem() == target) Tap(edit);
        }
    };
    openOptionsOf(kerem.DisplayName());
    WaitFor("MemberOptions/Promote");
    Picture("member-options");
    Tap("MemberOptions/Promote");
    Tap("InfoBox/Ok");
    const SFSObject promotion = Await("ctsr");
    EXPECT_EQ(promotion.Get<int>("u"), kerem.DbId());
    EXPECT_EQ(promotion.Get<int>("r"), 1);
    WaitForText(Text("TEAM.NOTIFICATIONS.SET_TEAM_ROLE_RESULT.SUCCESS"));
    // The role is read from the member's own variables on the server, where the promotion must
    // arrive, not just from the notice on screen.
    WaitFor([&] { return kerem.Variables().Get<SFSObject>("t").Get<int>("r") == 1; }, "the new role");

    // The first request loaded the page and the second follows the promotion. Without this wait
    // the options could be opened from a row that is about to be replaced.
    WaitFor([&] { return server.Received("cti").size() >= 2; }, "the members again");
    WaitForText(Text("TEAM.ROLE.CO_LEADER"));
    Advance(0.5);
    openOptionsOf(kerem.DisplayName());
    // Demote is offered now that he is co-leader, which shows that the options follow the new
    // role.
    WaitFor("MemberOptions/Demote");
    Tap("MemberOptions/Kick");
    Tap("InfoBox/Ok");
    EXPECT_EQ(Await("ctk").Get<int>("u"), kerem.DbId());
    WaitFor([&] { return !Sees(kerem.DisplayName()); }, "the row to go");
    // 0 means that the account belongs to no team.
    EXPECT_EQ(teams.TeamOf(kerem), 0);
    QStringList lines;
    for (const auto& line : GameManager::Account()->Team().Chat()->messages) {
        if (line->IsSystemMessage() && line->teamActInformation) lines.append(line->teamActInformation->Text());
    }
    // Exactly these two lines, in the order in which the changes were made; a missing, extra or
    // swapped one fails.
    EXPECT_THAT(lines, testing::ElementsAre(
                           Text("TEAM.TEAM_INFORM.PROMOTE", {Isolated(kerem.DisplayName()), Text("TEAM.ROLE.CO_LEADER"),
                                                             Isolated(player.DisplayName())}),
                           Text("TEAM.TEAM_INFORM.KICK",
                                {Isolated(kerem.DisplayName()), Text("TEAM.TEAM_INFORM.KICKED_BY_POSTFIX")})));

    // The team's chat shows both changes as its own lines.
    Advance(0.5);
    Tap("TeamView/TeamChat");
    WaitForMenu(Menus::GlobalChat);
    for (const QString& line : lines) WaitForText(line);
}

TEST_F(TeamMembershipJourney, ARemovedMembersPageClosesWithItsBox) {
    teams.Enrol(player, openTeam);
    SignIn();
    OpenTeamsAfterThePopups();
    WaitForMenu(Menus::TeamView);
    WaitFor("MyMember");
    devserver::Account& leader = *teams.Members(openTeam)[0];
    // The leader's change reaches the member's chat while it is open.
    Tap("TeamView/TeamChat");
    WaitForMenu(Menus::GlobalChat);
    WaitFor("TeamChat/Conversation");
    // Run as the leader while the player's chat is open, so the line has to arrive live rather
    // than with a reload.
    server.RunCommand(leader, "ctsr", {{"u", player.DbId()}, {"r", 1}});
    WaitForText(
        Text("TEAM.TEAM_INFORM.PROMOTE", {player.DisplayName(), Text("TEAM.ROLE.CO_LEADER"), leader.DisplayName()}));
    Picture("promoted-line");
    Back();
    WaitForMenu(Menus::TeamView);
    WaitForText(Text("TEAM.ROLE.CO_LEADER"));

    server.RunCommand(leader, "ctk", {{"u", player.DbId()}});
    WaitForText(Text("TEAM.USER_KICKED_FROM_TEAM.TITLE"));
    Picture("removed");
    // Confirming the box must lead out of the team's page to the lobby, and the account must no
    // longer hold a team.
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::MainLobby);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TeamView));
    EXPECT_FALSE(GameManager::Account()->Team().HasTeam());
}

TEST_F(TeamMembershipJourney, AnInvitationHeadsTheListAndSwitchingTeamsOffClosesThem) {
    SignIn();
    WaitForMenu(Menus::MainLobby);
    devserver::Account& inviter = *teams.Members(teams.TeamNamed("Boğaz Kartalları"))[0];
    server.RunCommand(inviter, "tir", {{"i", player.DbId()}});
    // The dot has to be lit before the menu opens, or its absence further down would prove
    // nothing.
    WaitForTeamDot();

    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    WaitFor("Teams/Team/Accept");
    auto* list = Get<RecyclingList>("Teams");
    ASSERT_TRUE(list->CellAt(0));
    EXPECT_TRUE(Texts(list->CellAt(0)).contains("Boğaz Kartalları"));
    EXPECT_FALSE(IsShown("TeamDot"));
    // Seeing the invitations clears their count on the device only.
    EXPECT_TRUE(server.Received("utif").empty());
    WaitForText(Text("TEAM_LIST.INVITED_BY", {inviter.DisplayName()}));
    Picture("invitation");

    // The push switches teams off while their menu is open: the menu must close under the box.
    player.Push("stcr", {{"i", false}});
    WaitForText(Text("TEAM.DISABLED.TITLE"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TeamMenu));
    Picture("switched-off");
    Tap("InfoBox/Ok");
    // The lobby's button stays in place, but now brings the same box instead of the menu.
    Tap("TeamsBtn");
    WaitForText(Text("TEAM.DISABLED.TITLE"));
}

}  // namespace

}  // namespace tessel::teams
