#include "journeys/rewards/MiniGamesJourney.h"
#include "rewards/mini_games/MiniGamesLeaderboardMenu.h"
#include "support/AtRest.h"

namespace tessel::rewards {

namespace {

class MiniGamesLeaderboardJourney : public MiniGamesJourney {
protected:
    bool Heads(const QString& key) { return Texts(Find("MiniGamesLeaderboard")).contains(Text(key)); }
};

TEST_F(MiniGamesLeaderboardJourney, EachGameShowsItsOwnBoardWithItsTimeOrDay) {
    SignIn();
    MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::SLOT_MACHINE);
    WaitForMenu(Menus::MiniGamesLeaderboard);
    EXPECT_EQ(Await("getleaderboard").Get<int>("type"), int(LEADERBOARD_TYPES::SLOT_MACHINE));
    WaitFor("MiniGamesLeaderboard/TimeLeft");
    EXPECT_TRUE(Heads("LOBBY.SLOT_MACHINE"));
    EXPECT_FALSE(IsShown("MiniGamesLeaderboard/Day"));
    WaitFor([this] { return LeaderboardsAtRest(*this); }, "the podium to fill");
    Picture("leaderboard-slots");
    Back();
    WaitForMenu(Menus::MainLobby);

    MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::FOOTBALL_BETS_YESTERDAY);
    WaitForMenu(Menus::MiniGamesLeaderboard);
    EXPECT_EQ(Await("getleaderboard", 2).Get<int>("type"), int(LEADERBOARD_TYPES::FOOTBALL_BETS_YESTERDAY));
    WaitFor("MiniGamesLeaderboard/Day");
    EXPECT_TRUE(Heads("LOBBY.FOOTBALL"));
    EXPECT_FALSE(Heads("LOBBY.SLOT_MACHINE"));
    WaitFor([this] { return LeaderboardsAtRest(*this); }, "the podium to fill");
    Picture("leaderboard-football");
    Tap("MiniGamesLeaderboard/Close");
    WaitForMenu(Menus::MainLobby);
}

}  // namespace

}  // namespace tessel::rewards
