/*
 * Follows invitations to a table in both directions. Outgoing ones start at a private table of the
 * player's, where strangers and buddies are listed and invited one by one or all together.
 * Incoming ones are sent by server accounts that first open a table of their own; they reach a
 * player at a table through the bell, and one in the lobby as a card. The tests check what the
 * screens show against the commands the server received, including those that must not be sent.
 */
#include "app/GameManager.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/challenges/ChallengeReceiveManager.h"
#include "protocol/rooms/RoomRequests.h"
#include "social/challenges/ChallengeSend.h"
#include "social/challenges/ChallengeSendItem.h"
#include "ui/badges/UIBadge.h"

namespace tessel::social {

namespace {

using devserver::Account;

class ChallengeJourney : public SocialJourney {
protected:
    void CreateTable() {
        CreatePrivateGameRequest("discard_private_1000", 0).Send();
        WaitForMenu(Menus::GameTable);
    }

    // Matches by account id, not by the shown name. The list must already be loaded, as a missing
    // person throws instead of returning null.
    ChallengeSendItem* RowOf(const Account& person) {
        for (ChallengeSendItem* item : All<ChallengeSendItem>()) {
            if (item->Person().dbId == person.DbId()) return item;
        }
        throw Error("Nobody of that name is listed");
    }

    /// A table of another player's, to which the app's player is invited.
    int OpenTableOf(Account& host, ROOM_TYPE type) {
        devserver::TableSetup setup;
        setup.gameType = GAME_TYPES::BIDDING;
        setup.roomType = type;
        setup.finishMax = 51;
        setup.betAmount = 5000;
        setup.potReward = 20000;
        devserver::Table& table = server.Get<devserver::TablesFeature>().Open(setup);
        // The host is seated before anything is sent, so that the invitation that follows has a
        // table to name.
        table.Admit(host);
        return table.TheRoom().Id();
    }

    Account& player = server.Player();
    Account& buddy = server.AddBot("Deniz", {{"level", 31}});
    // The name carries markup and U+202E, which turns the writing direction around. A screen that
    // took it for anything but plain text would fail the checks for the literal name.
    Account& stranger = server.AddBot("<img src=x> Ali\u202e", {{"level", 12}});
};

TEST_F(ChallengeJourney, ASeatInvitesStrangersBuddiesAndEverybody) {
    // Keeps the other seats empty, so there is still a place to invite somebody to.
    script.fillsSeats = false;
    LinkAccount();
    player.AddBuddy(buddy);
    SignIn();
    CreateTable();
    Tap("Invite");
    WaitForMenu(Menus::ChallengeSend);
    WaitFor("Person");
    EXPECT_TRUE(Sees(stranger.DisplayName()));
    // Buddies have a tab of their own and must not turn up among the strangers.
    EXPECT_FALSE(Sees(buddy.DisplayName()));
    Picture("challenge-onlines");

    ChallengeSendItem* row = RowOf(stranger);
    Tap(Scene::FindByName(row, "Invite"));
    const SFSObject invitation = Await("sendchallenge");
    EXPECT_EQ(invitation.Get<int>("dbId"), stranger.DbId());
    EXPECT_GT(invitation.Get<int>("place"), 0);
    WaitFor([&] { return row->State() == ChallengeSendItem::UI_STATES::CHALLENGED; }, "the invited mark");

    Tap("SuperChallenge");
    Await("sendsuperchallenge");
    EXPECT_FALSE(Get<SceneNode>("SuperChallenge")->IsInteractable());

    Tap("Buddies");
    WaitForText(buddy.DisplayName());
    Picture("challenge-buddies");
    Tap("Person/Invite");
    EXPECT_EQ(Await("sendchallenge", 2).Get<int>("dbId"), buddy.DbId());
    WaitFor("Person/Invited");
    // Long enough for the buddy's mark to wear off and the invite button to return. The stranger's
    // mark, checked after going back to the first tab, outlasts the same wait.
    Skip(16);
    WaitFor("Person/Invite");

    Tap("Onlines");
    WaitFor("Person");
    EXPECT_EQ(RowOf(stranger)->State(), ChallengeSendItem::UI_STATES::CHALLENGED);
    // Changing tabs back and forth uses the list at hand and does not ask the server again.
    EXPECT_EQ(server.Received("getchallengeablepeople").size(), 1);

    Back();
    WaitForMenu(Menus::GameTable);
    OpenTableOf(buddy, ROOM_TYPE::PUBLIC);
    server.RunCommand(buddy, "sendchallenge", {{"dbId", player.DbId()}, {"place", 0}});
    WaitFor([&] { return Get<UIBadge>("BellBadge")->Count() == 1; }, "the bell to ring");
    Tap("ChallengeBell");
    WaitFor("ChallengeRow");
    Picture("challenge-bell");
    // The box opens under the bell, in every shape.
    const QSize usual = Window().size();
    // The shapes are 4:3, 3:2 and 20:9. The usual size comes last, which puts the window back for
    // the steps after the loop.
    for (const QSize size : {QSize(960, 720), QSize(1080, 720), QSize(1600, 720), usual}) {
        // Closes the box left open by the step before, so that it is opened afresh in the new
        // shape.
        TapAt({0, -200});
        WaitUntilGone("ChallengePopover");
        Resize(size);
        Advance(0.2);
        Tap("ChallengeBell");
        QQuickItem* box = WaitFor("ChallengeBox");
        // Where the bell hangs: it swings as it rings.
        QQuickItem* bell = Find("ChallengeBell")->parentItem();
        const QRectF shown = box->mapRectToScene(box->boundingRect());
        EXPECT_FALSE(shown.intersects(bell->mapRectToScene(bell->boundingRect()))) << size.width();
        // Nor the microphone beside it.
        for (const QQuickItem* mic : FindAll("Voice")) {
            if (!mic->isVisible()) continue;
            EXPECT_FALSE(shown.intersects(mic->mapRectToScene(mic->boundingRect()))) << size.width();
        }
        // Nor the words of the waiting table beneath it.
        const QQuickItem* message = Find("GameStart/Message");
        // Ends the test here if the message is missing, since the lines below dereference it.
        ASSERT_TRUE(message && message->isVisible());
        const QQuickItem* letters = message->findChild<QQuickItem*>();
        const double inked = letters->property("contentWidth").toDouble();
        // The item is wider than its centred words, so the empty margins are cut off first. With a
        // width of 400 and 300 of writing, the words start at 50 and end at 350; testing the whole
        // item would report overlaps with blank space.
        const QRectF words((letters->width() - inked) / 2, 0, inked, letters->property("contentHeight").toDouble());
        // At 3:2 the words in the middle of the felt reach under the box's left edge: they stand a gap below its foot.
        const QRectF inWindow = letters->mapRectToScene(words);
        // Growing the box by 6 on every side makes a mere touch fail too: the words must keep that
        // much distance.
        EXPECT_FALSE(shown.adjusted(-6, -6, 6, 6).intersects(inWindow)) << size.width();
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(Window().size())).contains(shown)) << size.width();
    }
    WaitFor("ChallengeRow");
    Tap("ChallengeRow/Reject");
    WaitUntilGone("ChallengeRow");
    // Refusing the last invitation empties the list but leaves it open; closing it is a separate
    // step.
    WaitFor("ChallengePopover");
    // The table lies dimmed behind the list, and a tap on it closes the list.
    TapAt({0, -200});
    WaitUntilGone("ChallengePopover");
    EXPECT_FALSE(Find("BellBadge"));
    // Refusing is the player's own business: the challenger is not told.
    EXPECT_TRUE(server.Received("rejectchallenge").empty());
}

TEST_F(ChallengeJourney, PlayersToInviteThatDoNotComeAreSaidSoAndAskedForAgain) {
    script.fillsSeats = false;
    LinkAccount();
    SignIn();
    CreateTable();
    server.faults.ignoredCommands = {"getchallengeablepeople"};
    Tap("Invite");
    WaitForMenu(Menus::ChallengeSend);
    // The loading sign has to hold for these 9 seconds, and the note must replace it within the
    // next 1.5.
    Advance(9);
    EXPECT_TRUE(IsShown("ChallengeSend/Loading"));
    WaitFor("ChallengeSend/Unanswered/Retry", 1.5);
    EXPECT_FALSE(IsShown("ChallengeSend/Loading"));
    EXPECT_TRUE(Sees(Text("CHALLENGE.SEND.NO_ANSWER")));
    Picture("challenge-unanswered");

    server.faults = {};
    Tap("ChallengeSend/Unanswered/Retry");
    WaitFor("Person");
    EXPECT_TRUE(Sees(stranger.DisplayName()));
    EXPECT_FALSE(IsShown("ChallengeSend/Unanswered"));
    // The ignored request is counted as well, so two means one from opening the screen and one
    // from the retry.
    EXPECT_EQ(server.Received("getchallengeablepeople").size(), 2u);
}

TEST_F(ChallengeJourney, AnInvitationRefusesItselfAndALaterOneIsTaken) {
    script.fillsSeats = false;
    SignIn();
    const int room = OpenTableOf(buddy, ROOM_TYPE::PRIVATE);
    server.RunCommand(buddy, "sendchallenge", {{"dbId", player.DbId()}, {"place", 2}});
    WaitFor("PrivateChallenge/Accept");
    EXPECT_TRUE(Sees(buddy.DisplayName()));
    Picture("challenge-card");
    // Nobody touches the card, and it goes by itself. The checks below make sure that the
    // invitation is dropped and that running out is not taken for a yes.
    Skip(9);
    WaitUntilGone("PrivateChallenge");
    EXPECT_TRUE(GameManager::ChallengeReceiver()->Challenges().empty());
    EXPECT_TRUE(server.Received("acceptchallenge").empty());

    server.RunCommand(stranger, "sendchallenge", {{"dbId", player.DbId()}, {"place", 0}});
    OpenTableOf(stranger, ROOM_TYPE::PUBLIC);
    // The stranger's public invitation is out before the buddy's private one, and the private card
    // must still come up.
    server.RunCommand(stranger, "sendchallenge", {{"dbId", player.DbId()}, {"place", 0}});
    server.RunCommand(buddy, "sendchallenge", {{"dbId", player.DbId()}, {"place", 3}});
    WaitFor("PrivateChallenge/Accept");
    Tap("PrivateChallenge/Accept");
    const SFSObject accepted = Await("acceptchallenge");
    EXPECT_EQ(accepted.Get<int>("gameRoomId"), room);
    // Place 3 belongs to the second invitation; the first one offered 2. A leftover of the expired
    // card would show here.
    EXPECT_EQ(accepted.Get<int>("place"), 3);
    WaitForMenu(Menus::GameTable);
    // Compared on the server's side, so that the player really sits in the buddy's room and not
    // just at some table.
    EXPECT_EQ(player.CurrentRoom()->Id(), room);
}

// The player is in the lobby here, so a public invitation comes as a card with its own buttons,
// not as a count on the bell.
TEST_F(ChallengeJourney, APublicCardShowsTheChallengerLiterally) {
    SignIn();
    OpenTableOf(stranger, ROOM_TYPE::PUBLIC);
    server.RunCommand(stranger, "sendchallenge", {{"dbId", player.DbId()}, {"place", 0}});
    WaitFor("PublicChallenge/Accept");
    EXPECT_TRUE(Sees(stranger.DisplayName()));
    // Its seconds hang on the button that the countdown presses, not loose under it.
    EXPECT_TRUE(Scene::CanvasBounds(Find("PublicChallenge/CountdownTag"))
                    .intersects(Scene::CanvasBounds(Find("PublicChallenge/Reject"))));
    Picture("challenge-public");
    Tap("PublicChallenge/Reject");
    WaitUntilGone("PublicChallenge");
    EXPECT_TRUE(GameManager::ChallengeReceiver()->Challenges().empty());
}

}  // namespace

}  // namespace tessel::social
