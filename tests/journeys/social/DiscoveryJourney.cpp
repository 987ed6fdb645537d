/*
 * Drives the discovery screen end to end against the development server, from a swiped card to the
 * command that reaches the server. A test first shapes the player's account and variables, signs
 * in, reaches the cards through a button or by navigation, then compares what the client shows
 * with what the server received. The fixture's helpers look the page and its front card up anew on
 * each call, so a test can go on after a card has left. Order matters around sign-in, since some
 * values are set before it and others pushed after it.
 */
#include "app/GameManager.h"
#include "journeys/social/SocialJourney.h"
#include "platform/system/Clock.h"
#include "platform/system/Markup.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/discovery/DiscoveryDisplayItem.h"
#include "social/discovery/DiscoveryDisplayPage.h"
#include "social/socializing/SocilazingMenu.h"

namespace tessel::social {

namespace {

class DiscoveryJourney : public SocialJourney {
protected:
    DiscoveryDisplayPage& Page() { return *Get<DiscoveryDisplayPage>("DiscoveryPage"); }

    // Waits until the list has a front item that is not null, so it also serves as a plain wait
    // for the page to be filled. The reference is for immediate use: after a decided swipe, call
    // it again for the new card.
    DiscoveryDisplayItem& TopCard() {
        WaitFor([&] { return !Page().Items().isEmpty() && Page().Items().front(); }, "a card");
        return *Page().Items().front();
    }

    /// Drags the top card sideways by that many canvas units, and lets it fly or return.
    void Swipe(float distance) {
        // The start is read before the drag, while the card is at rest. The half second afterwards
        // covers the card's flight or return, so callers can check the outcome at once.
        const QVector2D start = Scene::CanvasPosition(&TopCard());
        Drag(start, start + QVector2D(distance, 0), 0.3);
        Advance(0.5);
    }

    /// Whether the sandbox shows a sign-in sheet for the permission.
    bool WaitForSheet() {
        Advance(0.5);
        return IsShown("SandboxSheet/Continue");
    }

    devserver::Account& player = server.Player();
};

// Two free swipes carry the whole story: the long drag uses the first, Like the second, and the
// Dislike after the match then meets the offer to buy more.
TEST_F(DiscoveryJourney, SwipesMatchRunOutAndAFilterThatStays) {
    LinkAccount();
    player.accountData.Put("permissions", SFSObject{{"email", true}});
    player.SetVariables({{"discovery_finish_time", Clock::UtcMs() - 1000}});
    SignIn();
    // The app reads the swipes left only from an update.
    player.SetVariables({{"discovery", SFSObject{{"limit", 2}, {"reset_time", Clock::UtcMs() + 3'600'000}}}});
    Tap("DiscoveryBtn");
    WaitForMenu(Menus::Socilazing);
    EXPECT_EQ(Await("getuserlist").Get<int>("ageMax"), 55);
    const QString first = TopCard().ShownPerson().name;
    Picture("discovery");

    // A tap sways the card both ways and back, and decides nothing.
    const QVector2D resting = Scene::CanvasPosition(&TopCard());
    // The sway is sampled in mid-flight: right of rest after 0.1 s, left of it after 0.3 s in
    // total, and exactly at rest after 0.8 s. Changing the animation's timing means changing these
    // steps.
    Tap(&TopCard());
    Advance(0.1);
    EXPECT_GT(Scene::CanvasPosition(&TopCard()).x(), resting.x() + 10);
    Advance(0.2);
    EXPECT_LT(Scene::CanvasPosition(&TopCard()).x(), resting.x() - 10);
    Advance(0.5);
    EXPECT_EQ(Scene::CanvasPosition(&TopCard()), resting);

    // A drag of 150 units is too short to decide, so the same person stays on top and nothing is
    // sent. The next one, of 360, counts as a like and sends result 1.
    Swipe(150);
    EXPECT_TRUE(server.Received("setdiscoveryresult").empty());
    EXPECT_EQ(TopCard().ShownPerson().name, first);
    Swipe(360);
    const SFSObject liked = Await("setdiscoveryresult");
    EXPECT_EQ(liked.Get<int>("discoveryResult"), 1);

    Tap("Like");
    WaitForMenu(Menus::ItsMatch);
    Picture("discovery-match");
    Back();
    WaitForMenu(Menus::Socilazing);

    Tap("Dislike");
    WaitForMenu(Menus::DiscoveryOutOfFree);
    WaitForText(Markup::Escape(TopCard().ShownPerson().name));
    Picture("discovery-out-of-free");
    // Read before the exchange, as the later check only asks that the balance fell, whatever the
    // price is.
    const qint64 money = GameManager::Account()->TesselMoney();
    Tap("DiscoveryOutOfFree/Exchange");
    WaitForMenu(Menus::Socilazing);
    EXPECT_TRUE(GameManager::Account()->CanDiscoveryDisplay());
    // The header has counted the price off before the next picture.
    WaitForBalances();
    EXPECT_LT(GameManager::Account()->TesselMoney(), money);

    Tap("DiscoveryFilterBtn");
    Tap("Women");
    Type("MaxAge/Age", "");
    // One backspace for each digit of a two-digit age such as the 55 requested earlier, so that 30
    // replaces the old number instead of joining it.
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Backspace);
    Type("MaxAge/Age", "30");
    PressKey(Qt::Key_Return);
    Picture("discovery-filter");
    Tap("Apply");
    // The 2 picks the second request, as the first was the one sent on opening the page with
    // ageMax 55.
    const SFSObject filtered = Await("getuserlist", 2);
    EXPECT_EQ(filtered.Get<int>("gender"), 2);
    EXPECT_EQ(filtered.Get<int>("ageMax"), 30);

    RestartApp();
    WaitForMenu(Menus::MainLobby);
    // Both places are read after the restart: the stored preference, and the settings object that
    // the restarted app has built.
    EXPECT_EQ(Preferences::GetInt("discoveryFilterGender"), 2);
    EXPECT_EQ(GameManager::OnlineGameSettings()->DiscoveryFilter().ageMax, 30);
}

TEST_F(DiscoveryJourney, ASwipeFirstAsksForTheEmailPermission) {
    // The sandbox's own Facebook user, who can be asked for more.
    player.SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("sandbox-facebook-user")}}}});
    SignIn();
    player.SetVariables({{"discovery", SFSObject{{"limit", 5}, {"reset_time", Clock::UtcMs() + 3'600'000}}}});
    MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::DISCOVERY));
    // Called only for its wait: Like needs a card to act on.
    TopCard();
    Tap("Like");
    WaitForMenu(Menus::DiscoveryPermission);
    WaitFor("EmailRow");
    Picture("discovery-permission");
    EXPECT_TRUE(server.Received("setdiscoveryresult").empty());
    Tap("GivePermission");
    // The sheet may not appear, so it is answered only when shown. Either way the test goes on to
    // require the permission command.
    if (WaitForSheet()) Tap("SandboxSheet/Continue");
    Await("setfacebookpermission");
    WaitForMenu(Menus::Socilazing);
    EXPECT_TRUE(GameManager::Account()->Permissions().IsAllGranted());
}

TEST_F(DiscoveryJourney, ANewPlayerSwipesWithTheFreeSwipesTheHallGives) {
    // Just linked, with no feature bought and no word yet of the day's free swipes.
    LinkAccount();
    player.accountData.Put("permissions", SFSObject{{"email", true}});
    // The cast makes this a 64-bit value, where a bare 0 would be an int.
    player.SetVariables({{"discovery_finish_time", qint64(0)}});
    const int given = player.Variables().Get<SFSObject>("discovery").Get<int>("limit");
    // The test spends two swipes, so it stops here if the server gives fewer. With 5 given, the
    // client must show 4 after the like, and the server must hold 3 after the dislike.
    ASSERT_GT(given, 1);
    SignIn();
    Tap("DiscoveryBtn");
    WaitForMenu(Menus::Socilazing);
    const QString first = TopCard().ShownPerson().name;
    Tap("Like");
    EXPECT_EQ(Await("setdiscoveryresult").Get<int>("discoveryResult"), 1);
    Advance(0.5);
    EXPECT_NE(TopCard().ShownPerson().name, first);
    EXPECT_EQ(GameManager::Account()->DiscoveryLimit(), given - 1);
    Tap("Dislike");
    EXPECT_EQ(Await("setdiscoveryresult", 2).Get<int>("discoveryResult"), 0);
    // The hall counts them too, so a new sign-in goes on from there.
    EXPECT_EQ(player.Variables().Get<SFSObject>("discovery").Get<int>("limit"), given - 2);
}

}  // namespace

}  // namespace tessel::social
