/*
 * Plays one scripted quick game from the lobby through to its result and back. The seed and the
 * table script are set before the lobby opens, CardPlayer then plays until the result menu is
 * current, and the checks read the places, prizes and confetti there. Leaving the result must
 * bring up the level-up screen before the main lobby returns.
 */
#include "devserver/games/TablesFeature.h"
#include "journeys/lobby/LobbyJourney.h"
#include "lobby/results/GameResultListItem.h"
#include "offline/rules/Card.h"
#include "support/CardPlayer.h"

namespace tessel::lobby {
namespace {

TEST_F(LobbyJourney, AQuickGameEndsInPlacesAndAPrizeAndTheNewLevelWaitsInTheLobby) {
    server.Seed(R"({"lobby": {"gamesPerLevel": 1}, "settings": {"appConfigs": {"autoLBManagement": [
        {"reason": 11, "sessionShowCount": 5, "sameTimeShowCount": 5}]}}})");
    // Held by reference, so the round count and the deal set below reach the server's own tables;
    // a copy would leave them unchanged.
    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    script.roundCount = 1;
    script.deals = {{.hands = {offline::Card::GetCardIds(Suits::SPADES, "a,k,q,j,10,9,8,7,6,5,4,3,2")}}};
    EnterLobby();
    Reveal("Game_SOLO");
    Tap("Game_SOLO/QuickPlay");
    WaitForMenu(Menus::GameTable, 20);
    CardPlayer me(*this);
    me.PlayUntil([] { return MenuManager::CurrentMenu() == Menus::GameResult; }, "the result");
    WaitForMenu(Menus::GameResult);
    Advance(1);

    const QList<GameResultListItem*> rows = All<GameResultListItem>();
    // Stops the test on a wrong count, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(rows.size(), 4);
    QStringList ranks;
    for (GameResultListItem* row : rows) ranks.append(Texts(row).first());
    EXPECT_EQ(ranks, (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(rows.front()->property("isMyRow").toBool());
    EXPECT_TRUE(Sees(Text("GAME_RESULT.WON")));
    // Only the winner's row holds the room's prize, and here the pot as well.
    const auto prizes = [this](GameResultListItem* row) { return Texts(row).filter(QRegularExpression("^\\$")); };
    EXPECT_EQ(prizes(rows.front()).size(), 2);
    EXPECT_TRUE(prizes(rows.back()).isEmpty());
    // The confetti flies behind the panel, clear of the columns' names.
    const QList<QQuickItem*> drawn = All<QQuickItem>();
    const QList<QQuickItem*> pieces = All<QQuickItem>(Find("GameResult/Confetti"));
    EXPECT_GT(pieces.size(), 1);
    for (QQuickItem* piece : pieces) EXPECT_LT(drawn.indexOf(piece), drawn.indexOf(Find("GameResult/ResultPanel")));
    Screenshot("lobby-result-won");

    Tap("GameResult/Leave");
    WaitForMenu(Menus::LevelUp, 20);
    Advance(1.5);
    Screenshot("lobby-result-level-up");
    Tap("LevelUp/Dismiss");
    // The level-up screen closes 7.5 s after opening, not at the tap; 1.5 s have already been
    // advanced, so about 6 s remain and 7 is enough.
    WaitForMenu(Menus::MainLobby, 7);
}

}  // namespace
}  // namespace tessel::lobby
