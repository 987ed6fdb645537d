/*
 * Drives the app against the development server to check which actions it obeys and how the
 * table's signal icon follows the pings. Both journeys set the server's faults or send it events,
 * let time pass with Advance or Skip, and then read the screen or the commands that the server
 * recorded. The recorded commands add up over a journey, so a count covers all that went before
 * it.
 */
#include "app/GameManager.h"
#include "net/actions/SFSActions.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/services/AppLinks.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/Json.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/AutoLbConfig.h"
#include "store/store_menu/StoreMenu.h"
#include "support/AtRest.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/UserUtils.h"

namespace tessel {
namespace {

using ActionsJourney = Journey;
using SignalJourney = Journey;

TEST_F(ActionsJourney, ActionsCheckWhomTheyAreForAndWhereThePlayerSits) {
    devserver::Account& buddy = server.AddBot("Ece");
    server.Player().AddBuddy(buddy);
    // The server records a joingame but leaves it unanswered, so the join accepted further down
    // can be counted while the player stays in the lobby for the steps after it.
    server.faults.ignoredCommands = {"joingame"};
    const QJsonObject followsLinks{
        {"reason", int(AUTO_LB::FIREBASE_DEEP_LINK)}, {"sessionShowCount", 9}, {"sameTimeShowCount", 9}};
    Local<LocalRemoteConfig>().Publish("auto_lb_config", Json::Write(QJsonArray{followsLinks}));
    SignIn();

    // The link carries its action as JSON in the jref parameter, percent-encoded because quotes
    // and braces cannot stand in a query as they are. Its tab 1 must open the store at
    // TESSEL_MONEY.
    Local<LocalAppLinks>().Inject("https://tessel.example/go?jref=" +
                                  QUrl::toPercentEncoding(R"({"evt": "store", "tab": 1})"));
    WaitForMenu(Menus::Store);
    EXPECT_EQ(Get<store::StoreMenu>("Store")->CurrentTab(), store::StoreMenu::TABS::TESSEL_MONEY);
    // The piles fade in as they arrive; the picture shows them as the player does a moment later.
    WaitFor([this] { return PhotosAtRest(*this); }, "the piles of coins");
    Screenshot("action-store-tab");
    MenuManager::CloseAllMenus(Menus::MainLobby);
    WaitForMenu(Menus::MainLobby);

    const QString me = GameManager::Account()->DbIdAsString();
    const auto run = [](const QJsonObject& action) { return SFSActions::Execute(action); };

    // Four refusals: no event at all, first_install, a room meant for another user, and the
    // player's own name without a room.
    EXPECT_FALSE(run({}));
    EXPECT_FALSE(run({{"evt", "first_install"}}));
    EXPECT_FALSE(run({{"evt", "join_room"}, {"room_id", 5}, {"user_name", "someone"}}));
    EXPECT_FALSE(run({{"evt", "join_room"}, {"user_name", me}}));
    EXPECT_TRUE(run({{"evt", "join_room"}, {"room_id", "5"}, {"user_name", me}}));
    Advance(0.2);
    // A single joingame shows that the refused actions sent nothing. The room went in as the text
    // "5" and must reach the server as the number 5.
    ASSERT_EQ(server.Received("joingame").size(), 1u);
    EXPECT_EQ(server.Received("joingame")[0].Get<int>("gameRoomId"), 5);

    SFSActions::Execute(SFSObject{{"evt", "open_url"}, {"url", "https://tessel.example/news"}});
    EXPECT_EQ(Local<LocalSystemBridge>().Calls().last(), "OpenAddress https://tessel.example/news");
    EXPECT_THROW(SFSActions::RedirectApp(TESSEL_APP(99)), Error);

    run({{"evt", "invite_to_room"}, {"code", QString::number(UserUtils::TesselId(buddy.DbId()))}});
    WaitForText(Text("INVITE_FRIENDS.LINK_ACCOUNT_TO_ACCEPT"));
    Tap("InfoBox/Cancel");

    // The server seats the player itself. At the table, knockout still counts as handled, but it
    // only tells the player that he is in a game and opens no map.
    server.RunCommand(server.Player(), "quickplay", {{"gameType", 1}});
    WaitFor(SFSActions::IsInGameTable, "the table");
    EXPECT_TRUE(run({{"evt", "knockout"}}));
    WaitForText(Text("SFS_ACTION.IN_GAME"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::KnockOutMap));
}

TEST_F(SignalJourney, TheTablesIconFollowsThePingsAndItsSetting) {
    const auto redness = [this] { return Get<Picture>("Signal")->property("color").value<QColor>().redF(); };
    const auto sitDown = [this] {
        Tap("BatakTab");
        Tap("Game_BIDDING/QuickPlay");
        WaitForMenu(Menus::GameTable);
    };
    const auto leave = [this] {
        Tap("SideMenu");
        Tap("GameTableMenu/Leave");
        Tap("InfoBox/Ok");
        WaitForMenu(Menus::MainLobby);
    };
    SignIn();
    sitDown();
    EXPECT_TRUE(IsShown("Signal"));
    Advance(13);
    EXPECT_EQ(server.Received("@ping").size(), 2u);
    EXPECT_EQ(redness(), 0);
    Screenshot("table-signal");

    // The icon may not redden at once: 5.5 seconds into the silence it is still clear, and at 6.5
    // it is red. Answered pings must clear it again within another 6.5 seconds.
    server.faults.ignorePings = true;
    Advance(5.5);
    EXPECT_EQ(redness(), 0);
    Advance(1);
    EXPECT_EQ(redness(), 1);
    Screenshot("table-signal-silent");
    server.faults.ignorePings = false;
    Advance(6.5);
    EXPECT_EQ(redness(), 0);

    // Time in the background is no silence of the server.
    Stage::Current().AnnounceFocus(false);
    // Twenty seconds is far more than the silence that turned the icon red above, so a count that
    // ran on without focus would show here.
    Skip(20);
    Stage::Current().AnnounceFocus(true);
    Advance(1);
    EXPECT_EQ(redness(), 0);

    leave();
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Reveal("showConnectionStatus/Switch");
    Tap("showConnectionStatus/Switch");
    Tap("Settings/Close");
    sitDown();
    // Taken after sitting down, because the earlier pings are in the count too. The same 13
    // seconds that brought two pings before must now add none.
    const size_t pings = server.Received("@ping").size();
    Skip(13);
    EXPECT_FALSE(IsShown("Signal"));
    EXPECT_EQ(server.Received("@ping").size(), pings);
}

}  // namespace

}  // namespace tessel
