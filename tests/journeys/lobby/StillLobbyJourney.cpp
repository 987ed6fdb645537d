#include "journeys/lobby/LobbyJourney.h"

namespace tessel::lobby {

// A window draws a frame only where something changed, so a still screen costs nothing but its countdowns.

TEST_F(LobbyJourney, AStillLoginScreenDrawsNothing) {
    StartApp();
    WaitForMenu(Menus::Login);
    Skip(2);
    EXPECT_EQ(FramesDrawnOver(4), 0);
}

TEST_F(LobbyJourney, AStillLobbyDrawsOnlyWhenACountdownShowsAnotherSecond) {
    EnterLobby();
    // The wheel button rocks once after the lobby comes, and then rests.
    Skip(4);
    const QString offerBefore = QString::fromStdString(TextOf("OfferBanner"));
    const QString wheelBefore = QString::fromStdString(TextOf("FortuneWheelBtn_General"));
    constexpr int seconds = 6;
    const int frames = FramesDrawnOver(seconds);
    // The offer and the wheel's next spin count down in whole seconds, each on its own beat.
    EXPECT_NE(QString::fromStdString(TextOf("OfferBanner")), offerBefore);
    EXPECT_NE(QString::fromStdString(TextOf("FortuneWheelBtn_General")), wheelBefore);
    EXPECT_GE(frames, seconds);
    EXPECT_LE(frames, 2 * seconds + 2);
}

TEST_F(LobbyJourney, AHiddenScreenDrawsNothingWhileTheLobbyRests) {
    EnterLobby();
    Tap("StoreBtn");
    WaitForMenu(Menus::Store);
    Back();
    WaitForMenu(Menus::MainLobby);
    Skip(4);
    EXPECT_LE(FramesDrawnOver(6), 2 * 6 + 2) << "the store's rows and offers rest once it is hidden";
}

}  // namespace tessel::lobby
