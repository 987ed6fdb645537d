/*
 * Follows the team chat between the player and team mates whose commands the devserver runs
 * itself. The player is enrolled in the team before signing in, then opens the team page and from
 * there the chat. The tests cover lines and the unread dot, a history that goes unanswered,
 * requests for chips with their help cells, and a notification dot limited to chosen kinds of
 * news. What the client shows is compared with the commands received and the player's coins on the
 * server.
 */
#include "app/GameManager.h"
#include "journeys/teams/TeamsJourney.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamViewModel.h"
#include "social/bubbles/MessageItem.h"
#include "support/ShownTexts.h"
#include "teams/team_chat/TeamChatTab.h"
#include "teams/team_menu/TeamNotificationBadge.h"
#include "ui/badges/UIBadge.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

class TeamChatJourney : public TeamsJourney {
protected:
    void OpenOwnTeam() {
        SignIn();
        Tap("TeamsBtn");
        WaitForMenu(Menus::TeamView);
        WaitFor("MyMember");
    }

    /// The team page's button opens the chat screen on the team's own page.
    void ShowChat() {
        Tap("TeamView/TeamChat");
        WaitForMenu(Menus::GlobalChat);
        // The tab is looked up anew at each opening, since the menu may hold a different one than
        // before.
        tab = MenuManager::GetMenu(Menus::GlobalChat)->findChild<TeamChatTab*>();
        ASSERT_TRUE(tab);
        WaitFor("TeamChat/Conversation");
    }

    void LeaveChat() {
        Back();
        WaitForMenu(Menus::TeamView);
    }

    /// A bubble breaks its own lines.
    QStringList Bubbles() {
        QStringList texts;
        for (const social::MessageItem* bubble : All<social::MessageItem>())
            texts.append(bubble->MessageText().replace('\n', ' '));
        return texts;
    }

    // Runs the chat command on the server as if the member had sent it, so no second client is
    // needed.
    void Say(devserver::Account& member, const QString& text) { server.RunCommand(member, "stm", {{"m", text}}); }

    const int teamId = teams.TeamNamed("Kahve Dostları");
    // A QPointer turns null when the tab is destroyed, so conditions polled over time can test it
    // before use.
    QPointer<TeamChatTab> tab;
};

TEST_F(TeamChatJourney, TwoMembersChatAndTheUnreadDotClearsOnLeaving) {
    teams.Enrol(player, teamId);
    devserver::Account& mate = *teams.Members(teamId)[0];
    OpenOwnTeam();
    // Checked before the mate speaks, so that the dot seen afterwards can come from that line
    // alone.
    EXPECT_FALSE(IsShown("ChatUnread"));
    Say(mate, "Akşam okey var mı?");
    WaitFor("ChatUnread");

    ShowChat();
    WaitForText("Akşam okey var mı?");
    Type("TeamChat/Input", "Varım, <b>dokuzda</b>!");
    Tap("TeamChat/Send");
    EXPECT_EQ(Await("stm").Get<QString>("m"), "Varım, <b>dokuzda</b>!");
    WaitFor([&] { return Bubbles().contains("Varım, <b>dokuzda</b>!"); }, "the own line");
    // The mate's line came first and must stay above the player's own.
    EXPECT_EQ(Bubbles().first(), "Akşam okey var mı?");
    Picture("chat");

    LeaveChat();
    // Leaving the chat sends tms, and the dot is expected to go after that.
    Await("tms");
    WaitUntilGone("ChatUnread");
    EXPECT_FALSE(GameManager::Account()->Team().AnyNewMessage());
}

TEST_F(TeamChatJourney, AHistoryThatDoesNotComeIsSaidSoAndAskedForAgain) {
    teams.Enrol(player, teamId);
    OpenOwnTeam();
    // The fault is set after the team page is open, so that just the request for the history is
    // lost.
    server.faults.ignoredCommands = {"ctlc"};
    Tap("TeamView/TeamChat");
    WaitForMenu(Menus::GlobalChat);
    // After 9 seconds the chat still waits; the notice must show within another 1.5.
    Advance(9);
    EXPECT_FALSE(IsShown("TeamChat/Unanswered"));
    WaitFor("TeamChat/Unanswered", 1.5);
    EXPECT_TRUE(Sees(Text("TEAM.CHAT.NO_ANSWER")));
    Screenshot("team-chat-unanswered");

    server.faults = {};
    Tap("TeamChat/Unanswered/Retry");
    WaitFor("TeamChat/Conversation");
    EXPECT_FALSE(IsShown("TeamChat/Unanswered"));
    // The lost request and the retry were both received.
    EXPECT_EQ(server.Received("ctlc").size(), 2u);
}

TEST_F(TeamChatJourney, AHelperFillsACellAndCollectsTheBonus) {
    teams.Enrol(player, teamId);
    devserver::Account& mate = *teams.Members(teamId)[1];
    OpenOwnTeam();
    ShowChat();
    Tap("AskChips");
    Await("ctca");
    WaitFor("AidRequest");
    WaitFor("AskChipsClock");
    // One request is running, so asking again is barred while the clock shows. The player's own
    // request offers no help button.
    EXPECT_FALSE(Get<Button>("AskChips")->IsUsable());
    EXPECT_FALSE(IsShown("AidRequest/Help"));

    // The mate helps the player, named by database id, and that fills the first cell of the
    // request.
    server.RunCommand(mate, "ctsa", {{"i", player.DbId()}});
    WaitFor(
        [&] { return tab && tab->findChildren<AidCell*>().size() > 0 && tab->findChildren<AidCell*>()[0]->IsFilled(); },
        "a filled cell");
    Picture("chat-aid");

    server.RunCommand(mate, "ctca");
    // The chat now shows two requests, the player's own and the mate's.
    WaitFor([&] { return FindAll("AidRequest").size() == 2; }, "the team mate's request");
    // The coins are noted before helping, because the bonus of 50 is measured against them.
    const qint64 chips = player.Number("coin");
    for (QQuickItem* help : FindAll("AidRequest/Help")) Tap(help);
    EXPECT_EQ(Await("ctsa").Get<int>("i"), mate.DbId());
    WaitForMenu(Menus::RewardClaim);
    EXPECT_EQ(player.Number("coin"), chips + 50);
}

// The number of helpers comes from the server's configuration, and each has a cell in the bubble's row.
TEST_F(TeamChatJourney, ARequestForMoreHelpersThanFitShowsARowThatFits) {
    // The number has to be in the fixtures before signing in. The inner object is changed and put
    // back into the account, and the account into the fixtures.
    SFSObject account = server.fixtures.Get<SFSObject>("account");
    account.Put("t", account.Get<SFSObject>("t").Put("ac", 400));
    server.fixtures.Put("account", account);
    teams.Enrol(player, teamId);
    OpenOwnTeam();
    ShowChat();
    server.RunCommand(*teams.Members(teamId)[1], "ctca");
    WaitFor("AidRequest");
    EXPECT_EQ(tab->findChildren<AidCell*>().size(), 7);
    EXPECT_EQ(TextOf("AidRequest/Help"), Text("TEAM.CHAT.HELP_EARN").toStdString());
    // The window's own size is kept, to be restored after the round of shapes.
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        Resize(shape);
        Advance(0.1);
        // The help button spans the bubble's inside.
        const QRectF inside = Scene::CanvasBounds(WaitFor("AidRequest/Help"));
        // No cell may reach past the help button's right edge, with one unit allowed for rounding.
        for (const AidCell* cell : tab->findChildren<AidCell*>())
            EXPECT_LE(Scene::CanvasBounds(cell).right(), inside.right() + 1) << shape.width();
    }
    Resize(own);
    SettleAfterResize();
    Picture("chat-aid-many");
}

TEST_F(TeamChatJourney, ADotThatHearsOnlyInvitationsLetsAChatLinePass) {
    teams.Enrol(player, teamId);
    devserver::Account& mate = *teams.Members(teamId)[0];
    SignIn();
    WaitForMenu(Menus::MainLobby);
    // The dot is built from a line of QML on the running engine and placed in the lobby, where it
    // hears the same news as the lobby's own dot.
    QQmlComponent source(&Stage::Current().Engine());
    source.setData("import Tessel.Teams\nTeamNotificationBadgePrefab { notificationPreferences: [2] }", {});
    auto* invitesOnly = Instantiate<TeamNotificationBadge>(&source, Find("MainLobby"));
    // Reads the state of the badge inside the dot; it serves both the check below and the wait at
    // the end.
    const auto lit = [invitesOnly] { return invitesOnly->findChild<UIBadge*>()->Status(); };

    Say(mate, "Kim var?");
    // The lobby's own dot lights first. That shows the line has arrived, so the other dot being
    // dark means that it passed the line over.
    WaitFor("TeamDot");
    EXPECT_TRUE(GameManager::Account()->Team().AnyNewMessage());
    EXPECT_FALSE(lit()) << "a chat line is not news that this dot listens for";

    // A notification of type 4 must light the dot, which shows that it was listening all along.
    player.Push("addnotification", {{"type", 4}});
    WaitFor(lit, "the dot refreshed by an invitation count");
}

}  // namespace

}  // namespace tessel::teams
