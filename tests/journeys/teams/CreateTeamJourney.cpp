/*
 * Founds and edits a team through the create-team form, and checks both the form and the commands
 * that reach the devserver: ctc for founding, cte for editing. One test lets the founding go
 * unanswered and then repeats it. Another walks from a refused name through logo, fee and team
 * page to a saved edit. The last needs no app and tries the length limits directly.
 */
#include "journeys/teams/TeamsJourney.h"
#include "platform/scene/widgets/InputField.h"
#include "teams/create_team/CreateTeamMenu.h"

namespace tessel::teams {

namespace {

class CreateTeamJourney : public TeamsJourney {
protected:
    /// Typing adds to what the field holds.
    void Retype(const QString& field, const QString& text) {
        Get<InputField>(field)->SetText({});
        Type(field, text);
    }
};

TEST_F(CreateTeamJourney, AFoundingThatIsNotAnsweredFreesTheButtonAndSaysSo) {
    SignIn();
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    Tap("CreateTeam");
    WaitFor("CreateTeam/Create");
    Type("TeamNameField", "Çınaraltı");
    server.faults.ignoredCommands = {"ctc"};
    Tap("CreateTeam/Create");
    // The button stays locked for at least 9 seconds and must be free again by 10.5, so the wait
    // for an answer has to end between the two.
    Advance(9);
    EXPECT_FALSE(Get<Button>("CreateTeam/Create")->IsUsable());
    Advance(1.5);
    EXPECT_TRUE(Get<Button>("CreateTeam/Create")->IsUsable());
    EXPECT_TRUE(Sees(Text("WIDGETS.NO_ANSWER")));
    Advance(0.5);
    Picture("create-unanswered");

    server.faults = {};
    // The notice of the missing answer has to be gone before the form is sent again.
    WaitUntilGone("toast");
    Tap("CreateTeam/Create");
    EXPECT_EQ(Await("ctc").Get<QString>("n"), "Çınaraltı");
    WaitForMenu(Menus::TeamView);
    // The ignored command was received as well, so the two taps make two.
    EXPECT_EQ(server.Received("ctc").size(), 2u);
}

TEST_F(CreateTeamJourney, AFounderPicksALogoPaysTheFeeAndEditsTheTeam) {
    SignIn();
    const qint64 chips = player.Number("coin");
    OpenTeamsFromLobby();
    WaitForMenu(Menus::TeamMenu);
    Tap("CreateTeam");
    WaitFor("CreateTeam/Create");
    // Two letters are one short of the least a name may have, so the form refuses and sends
    // nothing.
    Type("TeamNameField", "Çı");
    Tap("CreateTeam/Create");
    WaitForText(Text("TEAM.NOTIFICATIONS.CREATE_TEAM.NAME_OUT_OF_LIMITS"));
    EXPECT_TRUE(server.Received("ctc").empty());

    Retype("TeamNameField", "Çınaraltı");
    Type("TeamDescriptionField", "Her akşam <b>batak</b> ve çay.");
    Tap("Private");
    Tap("ChangeLogo");
    WaitFor("LogoPicker/Logos");
    // The notice about the short name has had its time.
    WaitUntilGone("toast");
    QList<QQuickItem*> logos = FindAll("Logos/Logo");
    // The fourth logo is picked below, so there must be at least four.
    ASSERT_GE(logos.size(), 4);
    auto* chosen = qobject_cast<TeamAvatarItem*>(logos[3]);
    // The id is read while the picker is open, to be compared with the sent one after it has
    // closed.
    const int chosenId = chosen->AvatarId();
    Tap(chosen);
    EXPECT_EQ(chosen->property("currentState").toInt(), int(TeamAvatarItem::State::SELECTED));
    Picture("logo-picker");
    Tap("ChooseLogo");
    WaitUntilGone("LogoPicker/Logos");
    Picture("create");
    Tap("CreateTeam/Create");

    const SFSObject sent = Await("ctc");
    EXPECT_EQ(sent.Get<QString>("n"), "Çınaraltı");
    // Markup typed by the player travels as plain text and is shown again letter for letter.
    EXPECT_EQ(sent.Get<QString>("d"), "Her akşam <b>batak</b> ve çay.");
    // The type is 1 for a private team; the edit below makes it public and sends 0.
    EXPECT_EQ(sent.Get<int>("t"), 1);
    EXPECT_EQ(sent.Get<int>("l"), chosenId);
    WaitForMenu(Menus::TeamView);
    WaitFor("MyMember");
    EXPECT_EQ(TextOf("TeamName"), "Çınaraltı");
    EXPECT_EQ(TextOf("TeamDescription"), "Her akşam <b>batak</b> ve çay.");
    EXPECT_EQ(player.Number("coin"), chips - 25000);

    Tap("EditTeam");
    WaitFor("CreateTeam/Save");
    // Saving an untouched form says that nothing changed and sends no command.
    Tap("CreateTeam/Save");
    WaitForText(Text("TEAM.NOTIFICATIONS.CREATE_TEAM.NO_CHANGE"));
    EXPECT_TRUE(server.Received("cte").empty());
    Retype("TeamNameField", "Çınaraltı Kahvesi");
    Tap("Public");
    Tap("CreateTeam/Save");
    EXPECT_EQ(Await("cte").Get<int>("t"), 0);
    WaitForText("Çınaraltı Kahvesi");
    WaitFor([&] { return TextOf("TeamName") == "Çınaraltı Kahvesi"; }, "the new header");
    Picture("edited");
}

// Names take 3 to 64 letters and descriptions 0 to 256, tried on both sides of each limit. The
// letter used takes two bytes in UTF-8, so a count of bytes would refuse the name of 64.
TEST(CreateTeamLimits, NamesAndDescriptionsCountTheirLetters) {
    const struct {
        int length;
        bool isName;
        bool isDescription;
    } cases[] = {{0, false, true},  {2, false, true},   {3, true, true},    {64, true, true},
                 {65, false, true}, {256, false, true}, {257, false, false}};
    for (const auto& sample : cases) {
        const QString text(sample.length, QChar(u'ş'));
        EXPECT_EQ(CreateTeamMenu::IsTeamNameLengthBetweenLimits(text), sample.isName) << sample.length;
        EXPECT_EQ(CreateTeamMenu::IsTeamDescriptionLengthBetweenLimits(text), sample.isDescription) << sample.length;
    }
}

}  // namespace

}  // namespace tessel::teams
