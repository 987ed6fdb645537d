#include "app/GameManager.h"
#include "platform/scene/widgets/Button.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "social/account_linking/AccountLinkingMenu.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

class AccountJourney : public Journey {
protected:
    void LinkWith(const QString& button) {
        Tap(button);
        Tap("SandboxSheet/Continue");
    }
};

TEST_F(AccountJourney, AGuestLinksGoogleAndThenSwitchesToTheOwnerOfFacebook) {
    devserver::Account& owner = server.AddBot("Nazlı", {{"coin", qint64(2'450'000)}});
    server.LinkLogin("sandbox-facebook-user", owner);
    SignIn();
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{{LOGIN_TYPES::FACEBOOK}});
    EXPECT_FALSE(IsShown("LinkFacebook"));
    LinkWith("LinkGoogle");
    WaitUntilGone("AccountLinking");
    EXPECT_TRUE(GameManager::Account()->IsLinkedPlayGames());

    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{});
    WaitForMenu(Menus::AccountLinking);
    EXPECT_TRUE(Sees(Text("ACCOUNT_LINK.GOOGLE_LINKED")));
    Screenshot("social-account-linking");
    LinkWith("LinkFacebook");
    WaitForMenu(Menus::AlreadyLinked);
    EXPECT_TRUE(Sees(Figure("$2.450.000")));
    Screenshot("social-already-linked");

    Tap("Access");
    WaitFor([&] { return owner.IsConnected() && MenuManager::CurrentMenu() == Menus::MainLobby; },
            "the other account's lobby");
    EXPECT_EQ(GameManager::Account()->DbId(), owner.DbId());
}

TEST_F(AccountJourney, ALinkThatIsNotAnsweredFreesTheButtonAndSaysSo) {
    SignIn();
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{{LOGIN_TYPES::FACEBOOK}});
    server.faults.ignoredCommands = {"link_account"};
    // The time the sign-in sheet stays open is the player's, and is not counted.
    Tap("LinkGoogle");
    Advance(12);
    Tap("SandboxSheet/Continue");
    Advance(9);
    EXPECT_FALSE(Get<Button>("LinkGoogle")->IsUsable());
    Advance(1.5);
    EXPECT_TRUE(Get<Button>("LinkGoogle")->IsUsable());
    EXPECT_TRUE(Sees(Text("WIDGETS.NO_ANSWER")));
    Advance(0.5);
    Screenshot("social-account-linking-unanswered");
    // It rests above or below the popup where the dimmed screen leaves it room, else beside it, and leaves the
    // popup's title, emblems and close button in sight.
    ExpectNoticeOverNothingOf(*this, "AccountLinking/PopupPanel");

    // The provider still holds the sign-in, so only the server is asked again.
    server.faults = {};
    Tap("LinkGoogle");
    WaitUntilGone("AccountLinking");
    EXPECT_TRUE(GameManager::Account()->IsLinkedPlayGames());
    EXPECT_EQ(server.Received("link_account").size(), 2u);
}

TEST_F(AccountJourney, AGuestLinksFacebookFromTheHubAndSeesTheBuddiesAtOnce) {
    devserver::Account& friendOfOld = server.AddBot("Deniz <i>Usta</i>", {{"level", 31}});
    server.Player().AddBuddy(friendOfOld);
    SignIn();
    Tap("BuddiesBtn");
    WaitForMenu(Menus::Socilazing);
    WaitFor("BuddyList/LinkAccount/Action");
    Advance(0.5);
    Screenshot("social-buddies-link");
    Tap("BuddyList/LinkAccount/Action");
    WaitForMenu(Menus::AccountLinking);
    LinkWith("LinkFacebook");
    WaitForMenu(Menus::Socilazing);
    EXPECT_TRUE(GameManager::Account()->IsLinkedFacebook());
    WaitFor("BuddyRow");
    EXPECT_TRUE(Sees(Markup::Escape(friendOfOld.DisplayName())));
    EXPECT_FALSE(IsShown("BuddyList/LinkAccount"));
    Advance(0.5);
    Screenshot("social-buddies-linked");
}

TEST_F(AccountJourney, DeletionNeedsTheAgreementAndEndsInItsOwnLogoutBox) {
    SignIn();
    MenuManager::NavigateTo(Menus::DeleteUser);
    WaitForMenu(Menus::DeleteUser);
    Screenshot("social-delete-warning");
    Tap("DeleteUser/Continue");
    Advance(0.6);
    Screenshot("social-delete-terms");
    Tap("Accept");
    WaitForText(Text("DELETE_USER.AGREEMENT_WARNING"));
    Advance(0.6);
    ExpectNoticeOverNothingOf(*this, "DeleteUser/PopupPanel");
    Tap("Agree");
    Tap("Accept");
    Advance(0.6);
    Tap("Design");
    Tap("Other");
    Type("Comment", "Hoşça kal");
    EXPECT_EQ(TextOf("Counter"), "9/250");
    // The notice of the terms leaves the popup's title, emblem and close button in sight, and every line of the page
    // below.
    ExpectNoticeOverNothingOf(*this, "DeleteUser/PopupPanel");
    Screenshot("social-delete-reasons");
    Tap("DeleteUser/Send");

    WaitForText(Text("DELETE_USER.LOGOUT_MESSAGE"));
    EXPECT_EQ(server.Received("du").at(0), (SFSObject{{"r", "01001"}, {"c", "Hoşça kal"}}));
}

TEST_F(AccountJourney, TheDeletionsNoticeRestsAsWellWhereTheDeletionOpensOverTheSettings) {
    SignIn();
    // Where the notice of the terms rests: the settings that the deletion opens over are dimmed under it as the lobby
    // is, and the notice takes its place from the popup in front.
    const auto noticeOfTheTerms = [this] {
        WaitForMenu(Menus::DeleteUser);
        Tap("DeleteUser/Continue");
        Advance(0.6);
        Tap("Accept");
        WaitForText(Text("DELETE_USER.AGREEMENT_WARNING"));
        Advance(0.6);
        return Scene::CanvasBounds(WaitFor("toast"));
    };
    MenuManager::NavigateTo(Menus::DeleteUser);
    const QRectF overTheLobby = noticeOfTheTerms();
    Tap("DeleteUser/Close");
    WaitUntilGone("toast");
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Tap("DeleteAccount");
    const QRectF overTheSettings = noticeOfTheTerms();
    Screenshot("social-delete-terms-over-the-settings");
    EXPECT_LT((overTheSettings.topLeft() - overTheLobby.topLeft()).manhattanLength(), 1);
    EXPECT_LT(std::abs(overTheSettings.width() - overTheLobby.width()), 1);
    ExpectNoticeOverNothingOf(*this, "DeleteUser/PopupPanel");
}

}  // namespace
}  // namespace tessel::social
