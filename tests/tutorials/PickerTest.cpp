#include "app/GameManager.h"
#include "platform/scene/Stage.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"
#include "tutorials/controller/TutorialController.h"
#include "tutorials/engine/TutorialBase.h"
#include "tutorials/offer/GameTypeAndTutorial.h"

namespace tessel::tutorials {
namespace {

/// A one-step tour of any type.
class TourOfType : public TutorialBase {
public:
    explicit TourOfType(TUTORIAL_TYPES type) : type(type) {}
    TUTORIAL_TYPES TutorialType() const override { return type; }

protected:
    bool IsTutorialFinishMenuAvailable() const override { return false; }
    void SetSequences() override {
        AddAction([] {});
    }

private:
    TUTORIAL_TYPES type;
};

class PickerTest : public Journey {
protected:
    void SetUp() override {
        // Level 1 of the devserver's list holds quick play, the loyalty bonus and the wheel; level 2 turbo tables,
        // then missions; buddies come at 3.
        server.Seed(R"({"variables": {"tutorial_complete": "0000000000000100011", "level": 1}})");
        SignIn();
    }

    void SetLevel(int level) {
        server.Player().SetVariables({{"level", level}});
        WaitFor([level] { return Me().Level() == level; }, "the new level");
    }

    TourOfType* Register(TUTORIAL_TYPES type) {
        auto* tour = new TourOfType(type);
        tour->setParent(Stage::Current().Canvas());
        tour->SetParent(Stage::Current().Canvas());
        auto* entry = new TutorialByType(type, tour);
        entry->setParent(tour);
        Controller().AddTutorials({entry});
        return tour;
    }

    static TutorialController& Controller() { return *GameManager::TutorialController(); }
    static AccountViewModel& Me() { return *GameManager::Account(); }
};

TEST_F(PickerTest, OffersTheFirstRegisteredTourOfTheListThatTheLevelAllows) {
    Register(TUTORIAL_TYPES::BUDDIES);
    TourOfType* turbo = Register(TUTORIAL_TYPES::TURBO_TABLE);
    Register(TUTORIAL_TYPES::TURBO_TABLE);
    EXPECT_FALSE(Controller().LoadTutorial()) << "turbo tables come at level 2";
    EXPECT_FALSE(Controller().CurrentTutorial());
    EXPECT_FALSE(Controller().IsTutorialShowing());

    SetLevel(2);
    EXPECT_EQ(Controller().NextAvailableTutorial(), turbo) << "before the missions, of the same level";
    ASSERT_TRUE(Controller().LoadTutorial());
    EXPECT_EQ(TutorialController::ShowingTutorial(), turbo);
    EXPECT_TRUE(IsShown("TutorialOverlay"));
    Advance(0.5);
    TapAt({0, 0});
    WaitUntilGone("TutorialOverlay");
    EXPECT_FALSE(TutorialController::ShowingTutorial());
    EXPECT_TRUE(Me().IsTutorialFinished(TUTORIAL_TYPES::TURBO_TABLE));

    SetLevel(3);
    ASSERT_TRUE(Controller().NextAvailableTutorial());
    EXPECT_EQ(Controller().NextAvailableTutorial()->objectName(), "MissionsTutorial") << "level 2 comes first";
}

TEST_F(PickerTest, ALostLineClosesTheTourWithoutAReportSoItComesAgain) {
    TourOfType* turbo = Register(TUTORIAL_TYPES::TURBO_TABLE);
    SetLevel(2);
    ASSERT_TRUE(Controller().LoadTutorial());
    const size_t reports = server.Received("tutorialfinish").size();
    AllowLog("connection");
    server.Player().DropLine();
    WaitFor([] { return !TutorialController::ShowingTutorial(); }, "the tour to close");
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_EQ(server.Received("tutorialfinish").size(), reports);
    EXPECT_FALSE(Me().IsTutorialFinished(TUTORIAL_TYPES::TURBO_TABLE));
    EXPECT_EQ(Controller().NextAvailableTutorial(), turbo);
}

TEST(GameTypeAndTutorialTest, OnlyTheGamesWithALessonHaveOne) {
    EXPECT_EQ(GameTypeAndTutorial::GetTutorial(GAME_TYPES::SOLO), TUTORIAL_TYPES::SOLO);
    EXPECT_EQ(GameTypeAndTutorial::GetTutorial(GAME_TYPES::OKEY_101), TUTORIAL_TYPES::OKEY_101);
    EXPECT_EQ(GameTypeAndTutorial::GetTutorial(GAME_TYPES::PAIRED), TUTORIAL_TYPES::PAIRED);
    EXPECT_FALSE(GameTypeAndTutorial::GetTutorial(GAME_TYPES::GAME358));
    EXPECT_FALSE(GameTypeAndTutorial::GetTutorial(GAME_TYPES::SPADES));
}

}  // namespace
}  // namespace tessel::tutorials
