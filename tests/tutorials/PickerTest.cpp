/*
 * Drives the tutorial controller against a scripted server to see which tour it picks for a level
 * and a set of finished tours, and what remains when the line drops. The fixture seeds the account
 * and signs in; later changes are made on the server and reach the client's account model, from
 * which the test waits to read them. The last test checks the mapping from game types to tours and
 * needs neither server nor account.
 */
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

    // The level changes on the server first, so a pick made without this wait could still go by
    // the old level.
    void SetLevel(int level) {
        server.Player().SetVariables({{"level", level}});
        WaitFor([level] { return Me().Level() == level; }, "the new level");
    }

    // Ownership runs through setParent: the canvas deletes the tour and the tour deletes its
    // entry, so the returned pointer must not be deleted by the caller.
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
    // Register sets no object name on its tour, so the name tells the lobby's own turbo tour from
    // the test's tour of the same type.
    const auto next = [] {
        const TutorialBase* tour = Controller().NextAvailableTutorial();
        return tour ? tour->objectName() : QString();
    };
    Register(TUTORIAL_TYPES::TURBO_TABLE);
    EXPECT_FALSE(Controller().LoadTutorial()) << "turbo tables come at level 2";
    // A refused load must leave nothing half set: no current tour and none showing.
    EXPECT_FALSE(Controller().CurrentTutorial());
    EXPECT_FALSE(Controller().IsTutorialShowing());

    SetLevel(2);
    EXPECT_EQ(next(), "TurboTableTutorial") << "the lobby's registered first, and before the missions of that level";
    // Declining is enough to take a tour out of the running: the next pick passes over it although
    // it was never played.
    Me().FinishTutorial(TUTORIAL_TYPES::TURBO_TABLE, "tutorial_declined", false);
    EXPECT_EQ(next(), "MissionsTutorial");
    Me().FinishTutorial(TUTORIAL_TYPES::MISSIONS, "tutorial_declined", false);
    EXPECT_EQ(next(), "") << "buddies come at level 3";
    SetLevel(3);
    EXPECT_EQ(next(), "BuddiesTutorial");
}

TEST_F(PickerTest, ALostLineClosesTheTourWithoutAReportSoItComesAgain) {
    // Nothing of the lobby's own is left below the slot machine at level 4.
    server.Player().SetVariables({{"tutorial_complete", "000000000000010011111000001000001"}});
    SetLevel(4);
    TutorialBase* slots = Controller().NextAvailableTutorial();
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->objectName(), "SlotMachineTutorial");
    ASSERT_TRUE(Controller().LoadTutorial());
    WaitFor("SlotMachineFeatureCard");
    // Counted once the tour is on screen, so that a report sent because of the dropped line would
    // raise the number.
    const size_t reports = server.Received("tutorialfinish").size();
    AllowLog("connection");
    server.Player().DropLine();
    WaitFor([] { return !TutorialController::ShowingTutorial(); }, "the tour to close");
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_FALSE(IsShown("SlotMachineFeatureCard"));
    EXPECT_EQ(server.Received("tutorialfinish").size(), reports);
    EXPECT_FALSE(Me().IsTutorialFinished(TUTORIAL_TYPES::SLOT_MACHINE));
    // The same tour object is offered again, not merely one of its type.
    EXPECT_EQ(Controller().NextAvailableTutorial(), slots);
}

TEST(GameTypeAndTutorialTest, OnlyTheGamesWithALessonHaveOne) {
    EXPECT_EQ(GameTypeAndTutorial::GetTutorial(GAME_TYPES::SOLO), TUTORIAL_TYPES::SOLO);
    EXPECT_EQ(GameTypeAndTutorial::GetTutorial(GAME_TYPES::OKEY_101), TUTORIAL_TYPES::OKEY_101);
    EXPECT_EQ(GameTypeAndTutorial::GetTutorial(GAME_TYPES::PAIRED), TUTORIAL_TYPES::PAIRED);
    // A game without a tour gives a result that tests false, not some default tour type.
    EXPECT_FALSE(GameTypeAndTutorial::GetTutorial(GAME_TYPES::GAME358));
    EXPECT_FALSE(GameTypeAndTutorial::GetTutorial(GAME_TYPES::SPADES));
}

}  // namespace
}  // namespace tessel::tutorials
