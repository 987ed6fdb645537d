#include "journeys/batak_pisti/OnlineTable.h"
#include "platform/system/Clock.h"
#include "support/ShownTexts.h"

namespace tessel {
namespace {

struct ServerRestartJourney : OnlineTable {
    /// Checks that the popup at `path` draws these words and no others, in this order.
    void ExpectDrawn(const QString& path, const QStringList& words) {
        EXPECT_EQ(DrawnTexts(*this, WaitFor(path)), words) << path.toStdString();
    }
};

// The server dies mid-hand and is back 20 s later. Every box on the way says what happened in its own words, the
// internet still answers, so no box blames it, and one tap on "Try again" brings the player back to the game.
TEST_F(ServerRestartJourney, TheServerComesBackAndTryAgainReturnsToTheGame) {
    AllowLog("OnLoginFlowFailed");
    AllowLog("Connection refused");
    AllowLog("remote host closed");
    script.turnMs = 30'000;
    SitDown(GAME_TYPES::BIDDING);
    me.PlayUntil([&] { return server.Received("playcard").size() == 1; }, "my first card");
    me.WaitForMove();
    // The player thinks of leaving and stays, as one does: the box that asked is the one that later answers again.
    Tap("TopPanel/Leave");
    WaitFor("InfoBox/Cancel");
    Tap("InfoBox/Cancel");
    WaitForMenu(Menus::GameTable);

    server.GoDown();
    WaitForMenu(Menus::Reconnect);
    const double down = Clock::RealSeconds();
    ExpectDrawn("Reconnect", {Text("RECONNECT.TITLE"), Text("RECONNECT.MESSAGE")});
    Screenshot("server-restart-reconnecting");

    WaitFor("InfoBox/Ok", 20);
    const QStringList question{Text("SOMETHING_WENT_WRONG_TITLE"),
                               Text("SOMETHING_WENT_WRONG") + " (" + Text("ERROR_CODE", {"1001"}) + ")",
                               Text("RECONNECT_OK_BTN"), Text("RECONNECT_CANCEL_BTN")};
    ExpectDrawn("InfoBox", question);
    Screenshot("server-restart-try-again");

    Skip(down + 20 - Clock::RealSeconds());
    server.ComeBack();
    // Still the same question, however long it waited.
    ExpectDrawn("InfoBox", question);
    Tap("InfoBox/Ok");
    const double tapped = Clock::RealSeconds();
    // The server kept the table, so the player sits at it again.
    WaitForMenu(Menus::GameTable, 10);
    EXPECT_LE(Clock::RealSeconds() - tapped, 10);
    me.WaitForMove();
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Reconnect));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::InfoBox));
    Advance(0.5);
    Screenshot("server-restart-back");
}

}  // namespace
}  // namespace tessel
