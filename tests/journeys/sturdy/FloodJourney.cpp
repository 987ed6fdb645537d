/*
 * Checks two limits on incoming messages. Slow handlers must spread over several frames, so that
 * the screen keeps moving, and a server that sends too many values must be dropped and the app
 * signed in again over a new connection.
 */
#include "net/EngineSmartFoxManager.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Clock.h"
#include "support/HostilePeer.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using FloodJourney = Journey;

TEST_F(FloodJourney, FramesMoveOnWhileMessagesPileUpAndAFloodingServerIsLeftForANewLine) {
    SignIn();
    QStringList heard;
    EngineSmartFoxManager::SmartFoxInstance()->AddEventListener(sfs::SFSEvent::EXTENSION_RESPONSE, this,
                                                                [&](const BaseEvent& event) {
                                                                    // Other responses may arrive meanwhile and must not
                                                                    // enter the count.
                                                                    if (!event.Get<QString>("cmd").startsWith("slow"))
                                                                        return;
                                                                    heard.append(event.Get<QString>("cmd"));
                                                                    // Each takes more than the whole of a frame's
                                                                    // share.
                                                                    Clock::Advance(0.01);
                                                                });
    // All three are pushed before the first step, so they compete for the same frames.
    for (const char* cmd : {"slow 1", "slow 2", "slow 3"}) server.Player().Push(cmd);
    std::vector<qsizetype> handledPerFrame;
    // Counts the messages handled in each frame. The limit of 30 ends the loop if one is lost, and
    // the order check then fails.
    for (int frame = 0; frame < 30 && heard.size() < 3; ++frame) {
        const qsizetype before = heard.size();
        Step();
        handledPerFrame.push_back(heard.size() - before);
    }
    EXPECT_EQ(heard, (QStringList{"slow 1", "slow 2", "slow 3"}));
    // A highest count of 1 means that no frame took a second slow message.
    EXPECT_EQ(std::ranges::max(handledPerFrame), 1);

    AllowLog("floods it");
    for (int bomb = 0; bomb < 5; ++bomb) server.Player().Push("bomb", HostilePeer::Bomb());
    // The reconnect screen has to be seen first, or the lobby from before the flood would satisfy
    // the next wait.
    WaitFor([] { return MenuManager::IsMenuShowing(Menus::Reconnect); }, "the reconnect screen");
    WaitFor([] { return MenuManager::CurrentMenu() == Menus::MainLobby; }, "the lobby again", 20);
    EXPECT_TRUE(WasLogged("The server sent more than 250000 values a second"));
}

}  // namespace
}  // namespace tessel
