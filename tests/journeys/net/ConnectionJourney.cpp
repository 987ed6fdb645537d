#include "app/config/GameConfigs.h"
#include "devserver/BareClient.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/EngineSmartFoxManager.h"
#include "support/Journey.h"

namespace tessel {
namespace {

using ConnectionJourney = Journey;

TEST_F(ConnectionJourney, TheScenePumpsTheClientAndHangsUpOnQuit) {
    server.faults.withheldPushes = {"setgamesettings", "setaccountdata", "setnotifications"};
    Launch();
    WaitFor([] { return EngineSmartFoxManager::Instance() != nullptr; }, "the game scene");

    const auto client = std::make_shared<sfs::SmartFox>();
    EngineSmartFoxManager::RegisterSmartfox(client);
    client->Connect(GameConfigs::Instance().SmartFoxServerUrl(), GameConfigs::Instance().Port());
    WaitFor(EngineSmartFoxManager::IsConnected, "the connection");
    client->Send(devserver::GuestLogin(server, "device"));
    WaitFor([] { return EngineSmartFoxManager::MySelf() != nullptr; }, "the login");

    AbstractSFSZoneRequest::SendWithDelay(std::make_shared<EmptyRequest>(), 1);
    Advance(0.9);
    EXPECT_EQ(server.Received("empty").size(), 0u);
    Advance(0.2);
    EXPECT_EQ(server.Received("empty").size(), 1u);

    QuitApp();
    EXPECT_FALSE(client->IsConnected());
}

}  // namespace
}  // namespace tessel
