#include "journeys/lobby/LobbyJourney.h"

namespace tessel::lobby {

TEST_F(LobbyJourney, ShowsTheHallAndPlaysAtOneTap) {
    AddBuddy("Nermin", false);
    AddBuddy("Kemal Usta", true);
    AddBuddy("Gülşah", true);
    Ignore("quickplay");
    EnterLobby();
    WaitForText(Text("PLAYER_LIST_ONLINE"));
    WaitFor("Leaders/Leader3");
    Screenshot("lobby-main-first");

    Tap("MiniTab");
    EXPECT_FALSE(IsShown("Game_BIDDING"));
    Screenshot("lobby-main-mini");
    Tap("OkeyTab");
    Tap("Game_OKEY_101/QuickPlay");
    EXPECT_EQ(Await("quickplay").Get<int>("gameType"), 13);
}

}  // namespace tessel::lobby
