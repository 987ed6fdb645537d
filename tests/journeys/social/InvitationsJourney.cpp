#include "app/GameManager.h"
#include "journeys/social/SocialJourney.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/scene/Templates.h"
#include "platform/services/FacebookSdk.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/invitations/InvitationMessages.h"
#include "social/invitations/FBInvitationButton.h"
#include "social/invitations/FBInvitationItem.h"
#include "social/invitations/FBInvitationMenu.h"
#include "support/ShownTexts.h"

namespace tessel::social {

namespace {

using UI_STATES = FBInvitationMenu::UI_STATES;

class InvitationsJourney : public SocialJourney {
protected:
    /// Facebook's answer: `count` friends, the first of them named `firstNames`. Facebook gives every friend a
    /// picture address, as the devserver does here.
    QString Friends(int count, const QStringList& firstNames = {}) {
        static const QStringList names{"Deniz", "Emre", "Selin", "Murat", "Elif", "Burak", "Zeynep", "Oğuz", "Ece"};
        QJsonArray data;
        for (int index = 0; index < count; ++index) {
            const QString first = index < firstNames.size() ? firstNames[index] : names[index % names.size()];
            const QString picture = server.PictureUrl(QString("fb-%1").arg(index));
            data.append(QJsonObject{{"id", QString("fb-%1").arg(index)},
                                    {"first_name", first},
                                    {"name", QString("%1 %2").arg(first).arg(index)},
                                    {"picture", QJsonObject{{"data", QJsonObject{{"url", picture}}}}}});
        }
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data}}).toJson());
    }

    // Creates the screen on the first call and shows the same one again later, unless it has been
    // destroyed in between. The result callback is ignored, as the tests read the screen's state
    // instead.
    FBInvitationMenu& Open() {
        if (!screen) screen = Instantiate<FBInvitationMenu>("Prefabs/Social/FBInvitation", Find("gameScene"), false);
        screen->Show([](bool) {});
        Advance(0.3);
        return *screen;
    }

    LocalFacebookSdk& facebook = Local<LocalFacebookSdk>();
    // Turns null by itself when the screen is deleted, which is what lets Open() decide whether a
    // new one is needed.
    QPointer<FBInvitationMenu> screen;
};

// Follows one player through the states in turn: login, permission, ready. Of the 80 friends, 50
// go out in one request, which must leave 30 both at once and after the screen is reopened.
TEST_F(InvitationsJourney, FriendsAreFoundChosenAndInvitedOnce) {
    facebook.SetGraphAnswer("me/invitable_friends", Friends(80, {"Ayşe", "Hande <b>Nur</b>", "Canan", "Ali"}));
    SignIn();
    FBInvitationMenu& invitations = Open();
    EXPECT_EQ(invitations.State(), UI_STATES::NEED_FB_LOGIN);
    Picture("invitations-login");
    Tap("FBInvitation/Login/Action");
    Tap("SandboxSheet/Continue");
    WaitFor([&] { return invitations.State() == UI_STATES::NEED_FB_PERMISSION; }, "the permission question");
    Tap("FBInvitation/Permission/Action");
    Tap("SandboxSheet/Continue");
    WaitFor([&] { return invitations.State() == UI_STATES::READY; }, "the friends");
    // The server must get the very token that the client holds after the permission was given.
    EXPECT_EQ(Await("fb_friend_permission_granted").Get<QString>("accessToken"),
              FacebookAuthenticator::AccessTokenAsString());
    WaitFor("FBInvitation/Friend");
    WaitForText(Markup::Escape("Hande <b>Nur</b>"));
    WaitForText("50 / 5");
    // Each friend shows the picture that Facebook named, not the empty portrait.
    WaitFor(
        [&] {
            const QList<FBInvitationItem*> cells = All<FBInvitationItem>();
            // The check for an empty list is needed because all_of is true for no cells at all,
            // which would end the wait before any friend was shown.
            return !cells.empty() && std::ranges::all_of(cells, [](FBInvitationItem* cell) {
                return !cell->findChild<Photo*>()->CurrentSprite().IsNull();
            });
        },
        "the friends' pictures");
    Picture("invitations");

    // Capitals are typed on purpose: the search has to find "an" inside Hande and Canan whatever
    // the case. None of the nine cycled names contains it, so the count stays at 2.
    Type("FBInvitation/Search", "AN");
    Advance(0.2);
    EXPECT_EQ(invitations.ShowingFriends().size(), 2);  // Hande, Canan
    Tap("FBInvitation/Clear");
    EXPECT_EQ(invitations.ShowingFriends().size(), 80);

    Tap("FBInvitation/Invite");
    Tap("SandboxSheet/Send");
    const SFSObject sent = Await("setinvitation");
    // Searching and clearing must leave the earlier choice of 50 as it was.
    EXPECT_EQ(sent.Get<QStringList>("to").size(), 50);
    WaitForText(Text("FB_INVITE_SUCCESS"));
    EXPECT_EQ(invitations.InvitableFriends().size(), 30);
    EXPECT_EQ(GameManager::Account()->FBInvitation()->invitedFriendList.size(), 50);
    // Hande is second in the list and so among the 50 invited, and must be gone from view.
    EXPECT_FALSE(Sees(Markup::Escape("Hande <b>Nur</b>")));

    invitations.Hide();
    // The reference taken at the start is used again below, which relies on Hide() leaving the
    // screen alive for Open() to show again.
    Open();
    WaitFor([&] { return invitations.State() == UI_STATES::READY; }, "the rest");
    EXPECT_EQ(invitations.InvitableFriends().size(), 30);
}

TEST_F(InvitationsJourney, ACancelledDialogKeepsTheChoiceAndAFailureSaysSo) {
    facebook.SetGraphAnswer("me/invitable_friends", Friends(3));
    LinkAccount();
    SignIn();
    // Logging in with the friends permission beforehand lets the screen reach READY without its
    // login and permission steps. The sheet still has to be confirmed, and the response itself is
    // not needed.
    FacebookAuthenticator::LogInWithReadPermissions({}, {"user_friends"}, [](const FBBridgeLoginResponse&) {});
    Tap("SandboxSheet/Continue");
    FBInvitationMenu& invitations = Open();
    WaitFor([&] { return invitations.State() == UI_STATES::READY; }, "the friends");
    Tap("FBInvitation/Invite");
    Tap("SandboxSheet/Close");
    // Waiting for the failure text first means the cancelled dialog has been dealt with by the
    // time the checks look for no lost friend and no report.
    WaitForText(Text("FB_INVITE_FAIL"));
    EXPECT_EQ(invitations.InvitableFriends().size(), 3);
    EXPECT_TRUE(server.Received("setinvitation").empty());
}

TEST_F(InvitationsJourney, APlayerReachesTheScreenFromTheBuddyList) {
    // An empty answer, not a missing one, is what leads to NO_FB_FRIEND.
    facebook.SetGraphAnswer("me/invitable_friends", Friends(0));
    LinkAccount();
    SignIn();
    FacebookAuthenticator::LogInWithReadPermissions({}, {"user_friends"}, [](const FBBridgeLoginResponse&) {});
    Tap("SandboxSheet/Continue");
    Tap("BuddiesBtn");
    WaitForMenu(Menus::Socilazing);
    Tap("BuddyList/InviteFriends");
    auto* invitations = Get<FBInvitationMenu>("FBInvitation");
    WaitFor([&] { return invitations->State() == UI_STATES::NO_FB_FRIEND; }, "the empty friend list");
    Picture("invitations-none");
    // The note reads on one line in every shape, with no word left alone below it.
    ExpectOneLineInEveryShape(*this, "FBInvitation/NoFriend");
    Tap("FBInvitation/NoFriend/InviteFriends");
    Tap("SandboxSheet/Close");
    Advance(0.5);
    EXPECT_TRUE(Local<LocalFacebookSdk>().Calls().last().startsWith("AppRequest"));
    Tap("FBInvitation/Close");
    // Closing only has to hide the screen. The same pointer is used after the second tap, so the
    // buddy list must bring back the object it showed before.
    WaitFor([&] { return !invitations->isVisible(); }, "the closed screen");
    Tap("BuddyList/InviteFriends");
    WaitFor([&] { return invitations->isVisible(); }, "the screen again");
}

// The sandbox's picker names nobody, so only its dialog and its silence can be seen here.
TEST_F(InvitationsJourney, TheButtonOpensFacebooksOwnPickerAndReportsOnlyNamedFriends) {
    LinkAccount();
    SignIn();
    auto* button = Instantiate<FBInvitationButton>("Prefabs/Social/FBInvitationButton", Find("gameScene"));
    Advance(0.2);
    Tap(button);
    Tap("SandboxSheet/Close");
    // Time for a report to arrive if one were sent, without which the empty check would prove
    // little. The same holds after Send below.
    Advance(0.5);
    EXPECT_TRUE(server.Received("setinvitation").empty());
    Tap(button);
    Tap("SandboxSheet/Send");
    Advance(0.5);
    EXPECT_TRUE(server.Received("setinvitation").empty());
    // Shows that the silence did not come from a button that did nothing: the last call to the SDK
    // was a request dialog.
    EXPECT_TRUE(Local<LocalFacebookSdk>().Calls().last().startsWith("AppRequest"));
}

}  // namespace

}  // namespace tessel::social
