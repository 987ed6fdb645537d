#include "journeys/tutorials/TutorialTable.h"

namespace tessel::tutorials {
namespace {

using BatakTutorialJourney = TutorialTable;

TEST_F(BatakTutorialJourney, SoloIsPlayedToItsResultWithoutAMoveSent) {
    OpenTutorial(GAME_TYPES::SOLO);
    EXPECT_EQ(Tutorial()->StepCount(), 205);
    PlayToTheEnd("tutorial-solo");
    EXPECT_TRUE(server.Received("tutorialfinish").empty());
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
}

}  // namespace
}  // namespace tessel::tutorials
