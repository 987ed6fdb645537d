#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/actions/SFSActions.h"
#include "net/signal/SmartfoxInternetController.h"
#include "platform/scene/Templates.h"
#include "platform/services/SystemBridge.h"
#include "protocol/account/AccountViewModel.h"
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
    server.faults.ignoredCommands = {"joingame"};
    SignIn();
    const QString me = GameManager::Account()->DbIdAsString();
    const auto run = [](const QJsonObject& action) { return SFSActions::Execute(action); };

    EXPECT_FALSE(run({}));
    EXPECT_FALSE(run({{"evt", "first_install"}}));
    EXPECT_FALSE(run({{"evt", "join_room"}, {"room_id", 5}, {"user_name", "someone"}}));
    EXPECT_FALSE(run({{"evt", "join_room"}, {"user_name", me}}));
    EXPECT_TRUE(run({{"evt", "join_room"}, {"room_id", "5"}, {"user_name", me}}));
    Advance(0.2);
    ASSERT_EQ(server.Received("joingame").size(), 1u);
    EXPECT_EQ(server.Received("joingame")[0].Get<int>("gameRoomId"), 5);

    SFSActions::Execute(SFSObject{{"evt", "open_url"}, {"url", "https://tessel.example/news"}});
    EXPECT_EQ(Local<LocalSystemBridge>().Calls().last(), "OpenAddress https://tessel.example/news");
    EXPECT_THROW(SFSActions::RedirectApp(TESSEL_APP(99)), Error);

    run({{"evt", "invite_to_room"}, {"code", QString::number(UserUtils::TesselId(buddy.DbId()))}});
    WaitForText(Text("INVITE_FRIENDS.LINK_ACCOUNT_TO_ACCEPT"));
    Tap("InfoBox/Cancel");

    server.RunCommand(server.Player(), "quickplay", {{"gameType", 1}});
    WaitFor(SFSActions::IsInGameTable, "the table");
    EXPECT_TRUE(run({{"evt", "knockout"}}));
    WaitForText(Text("SFS_ACTION.IN_GAME"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::KnockOutMap));
}

TEST_F(SignalJourney, TheIconFollowsThePingsAndItsSetting) {
    const auto show = [](bool isOn) {
        UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showConnectionStatus, isOn, false, "none");
    };
    const auto redness = [this] { return Get<Picture>("Signal")->property("color").value<QColor>().redF(); };
    SignIn();
    show(true);
    Instantiate("Prefabs/ConnectionSignal", Stage::Current().Layer("Overlay"));
    Advance(13);
    EXPECT_EQ(server.Received("@ping").size(), 2u);
    EXPECT_EQ(redness(), 0);

    server.faults.ignorePings = true;
    Advance(5.5);
    EXPECT_EQ(redness(), 0);
    Advance(1);
    EXPECT_EQ(redness(), 1);

    show(false);
    const size_t pings = server.Received("@ping").size();
    Skip(13);
    EXPECT_FALSE(IsShown("Signal"));
    EXPECT_EQ(server.Received("@ping").size(), pings);

    show(true);
    Stage::Current().AnnounceFocus(false);
    Skip(20);
    Stage::Current().AnnounceFocus(true);
    Advance(1);
    EXPECT_EQ(redness(), 0);
}

}  // namespace

}  // namespace tessel
