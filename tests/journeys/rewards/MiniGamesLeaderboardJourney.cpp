/*
 * Opens the boards of two mini games one after the other and checks that each requests its own
 * type and shows its own heading, with the time left for the slot machine and the day for
 * football. Once the podium is at rest, each board is resized through every shape to compare the
 * size of the names.
 */
#include "journeys/rewards/MiniGamesJourney.h"
#include "rewards/mini_games/MiniGamesLeaderboardMenu.h"
#include "support/AtRest.h"
#include "support/ShownTexts.h"

namespace tessel::rewards {

namespace {

class MiniGamesLeaderboardJourney : public MiniGamesJourney {
protected:
    // The heading must match a whole text on the board, so a longer text that merely contains it
    // does not count.
    bool Heads(const QString& key) { return Texts(Find("MiniGamesLeaderboard")).contains(Text(key)); }

    std::vector<ShownText> NamesIn(const QString& path) {
        QList<QQuickItem*> letters;
        for (QQuickItem* name : FindAll(path)) letters += All<QQuickItem>(name);
        return ShownTextsIn(letters, Find("Places"));
    }

    // These boards give prizes to the podium only: my row's name reads as large as the others' in every shape, since
    // no row keeps room for a prize.
    void ExpectMyNameAsLargeAsTheOthers() {
        const QSize own = Window().size();
        for (const QSize shape : everyShape) {
            Resize(shape);
            Advance(0.1);
            const std::vector<ShownText> mine = NamesIn("Places/MyRow/Name");
            const std::vector<ShownText> others = NamesIn("Places/Row/Name");
            ASSERT_EQ(mine.size(), 1u);
            // The largest of an empty list is undefined, so the test stops here if no other row
            // shows a name.
            ASSERT_FALSE(others.empty());
            const double largest = std::ranges::max(others, {}, &ShownText::pixels).pixels;
            // Half a pixel is allowed for rounding: beside a largest name of 24 pixels, 23.5
            // passes and 23.4 fails.
            EXPECT_GE(mine[0].pixels, largest - 0.5) << mine[0].text.toStdString() << " at " << shape.width();
        }
        Resize(own);
        Advance(0.1);
    }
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
    ExpectMyNameAsLargeAsTheOthers();
    Back();
    WaitForMenu(Menus::MainLobby);

    MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::FOOTBALL_BETS_YESTERDAY);
    WaitForMenu(Menus::MiniGamesLeaderboard);
    // The slot machine's request is still on record, so the wait is for a second one. Waiting for
    // one would return the first board's request at once.
    EXPECT_EQ(Await("getleaderboard", 2).Get<int>("type"), int(LEADERBOARD_TYPES::FOOTBALL_BETS_YESTERDAY));
    WaitFor("MiniGamesLeaderboard/Day");
    EXPECT_TRUE(Heads("LOBBY.FOOTBALL"));
    EXPECT_FALSE(Heads("LOBBY.SLOT_MACHINE"));
    WaitFor([this] { return LeaderboardsAtRest(*this); }, "the podium to fill");
    Picture("leaderboard-football");
    ExpectMyNameAsLargeAsTheOthers();
    // The first board was left with the back key, this one with its own button.
    Tap("MiniGamesLeaderboard/Close");
    WaitForMenu(Menus::MainLobby);
}

}  // namespace

}  // namespace tessel::rewards
