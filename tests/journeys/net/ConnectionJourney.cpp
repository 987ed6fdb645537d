/*
 * Checks the line to the server at its two ends: a client that the test makes itself and hands to
 * the running game scene, and a signed-in app whose line goes bad without being closed.
 */
#include "app/config/GameConfigs.h"
#include "devserver/BareClient.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/EngineSmartFoxManager.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using ConnectionJourney = Journey;

TEST_F(ConnectionJourney, TheScenePumpsTheClientAndHangsUpOnQuit) {
    // Holding these pushes back keeps the bare login below from bringing settings or account data
    // with it.
    server.faults.withheldPushes = {"setgamesettings", "setaccountdata", "setnotifications"};
    Launch();
    WaitFor([] { return EngineSmartFoxManager::Instance() != nullptr; }, "the game scene");

    // The test never pumps this client, so it can only connect and log in if the scene does so
    // once it is registered. Sharing ownership lets the test still ask it for its state after the
    // app has quit.
    const auto client = std::make_shared<sfs::SmartFox>();
    EngineSmartFoxManager::RegisterSmartfox(client);
    client->Connect(GameConfigs::Instance().SmartFoxServerUrl(), GameConfigs::Instance().Port());
    WaitFor(EngineSmartFoxManager::IsConnected, "the connection");
    client->Send(devserver::GuestLogin(server, "device"));
    WaitFor([] { return EngineSmartFoxManager::MySelf() != nullptr; }, "the login");

    // With a delay of 1 second, nothing may have arrived at 0.9 and exactly one request at 1.1.
    AbstractSFSZoneRequest::SendWithDelay(std::make_shared<EmptyRequest>(), 1);
    Advance(0.9);
    EXPECT_EQ(server.Received("empty").size(), 0u);
    Advance(0.2);
    EXPECT_EQ(server.Received("empty").size(), 1u);

    QuitApp();
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(ConnectionJourney, ALineThatFallsSilentOrStopsMidFrameEndsInTheReconnectScreen) {
    AllowLog("Closing the connection");
    // The lobby's showing is not enough: the reconnect screen must also be gone and the line up.
    const auto backInTheLobby = [this] {
        const auto isBack = [] {
            return MenuManager::IsMenuShowing(Menus::MainLobby) && !MenuManager::IsMenuShowing(Menus::Reconnect) &&
                   EngineSmartFoxManager::IsConnected();
        };
        WaitFor(isBack, "the lobby again", 10);
    };
    SignIn();

    // The socket stays open, but nothing more comes.
    server.faults.staySilent = true;
    WaitForMenu(Menus::Reconnect, 25);
    Screenshot("reconnect-after-silence");
    EXPECT_TRUE(WasLogged("the server stopped answering"));
    // The silence must end first, or the new connection would meet it too.
    server.faults = {};
    backInTheLobby();

    // A header that promises 65,535 bytes, and then 20 of them.
    server.Player().SendBytes(QByteArray("\x80\xff\xff", 3) + QByteArray(20, 'x'));
    WaitForMenu(Menus::Reconnect, 25);
    // The log tells this case from the plain silence above, since both end in the same screen.
    EXPECT_TRUE(WasLogged("a frame stayed unfinished"));
    backInTheLobby();
}

}  // namespace
}  // namespace tessel
