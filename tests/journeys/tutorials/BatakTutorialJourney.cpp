#include "journeys/tutorials/TutorialTable.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"

namespace tessel::tutorials {
namespace {

using BatakTutorialJourney = TutorialTable;

TEST_F(BatakTutorialJourney, SoloIsPlayedToItsResultWithoutAMoveSent) {
    OpenTutorial(GAME_TYPES::SOLO);
    EXPECT_EQ(Tutorial()->StepCount(), 205);
    PlayToTheEnd("tutorial-solo");
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_TRUE(server.Received("tutorialfinish").empty());
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
}

TEST_F(BatakTutorialJourney, LeavingMidwayAsksFirstAndReturnsToTheLobby) {
    OpenTutorial(GAME_TYPES::SOLO);
    PlayUntilStep(9);
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Screenshot("tutorial-exit-question");
    Tap("InfoBox/Cancel");
    Skip(0.5);
    EXPECT_TRUE(Tutorial()->IsTutorialShowing());
    PlayUntilStep(20);

    Tap("TutorialOverlay/TutorialExit");
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::MainLobby);
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_TRUE(server.Received("playcard").empty());
}

struct EveryBatakTutorial : TutorialTable, testing::WithParamInterface<std::pair<GAME_TYPES, int>> {};

TEST_P(EveryBatakTutorial, IsPlayedToItsEndByTouches) {
    const auto [gameType, steps] = GetParam();
    OpenTutorial(gameType);
    EXPECT_EQ(Tutorial()->StepCount(), steps);
    PlayToTheEnd("tutorial-" + EnumName(gameType).toLower());
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
    EXPECT_TRUE(server.Received("selecttrumpsuit").empty());
}

INSTANTIATE_TEST_SUITE_P(Batak, EveryBatakTutorial,
                         testing::Values(std::pair(GAME_TYPES::BIDDING, 224), std::pair(GAME_TYPES::DISCARD, 217),
                                         std::pair(GAME_TYPES::PAIRED, 287)),
                         [](const auto& info) { return EnumName(info.param.first).toStdString(); });

// Nothing in the lobby offers it, so the test opens its table.
TEST_F(BatakTutorialJourney, The358ScriptPlaysThroughAndCannotReportItself) {
    AllowLog("The 3-5-8 tutorial has no tutorial type");
    SignIn();
    lobby::MainMenuGamePlayBtn::PlayTutorial(GAME_TYPES::GAME358);
    WaitForMenu(Menus::GameTable);
    WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    PlayToTheEnd("tutorial-358");
    EXPECT_TRUE(WasLogged("The 3-5-8 tutorial has no tutorial type"));
    EXPECT_TRUE(server.Received("tutorialfinish").empty());
}

}  // namespace
}  // namespace tessel::tutorials
