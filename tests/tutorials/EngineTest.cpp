/*
 * Drives the tutorial engine through a tour whose steps each test supplies as a callback. Play
 * stores that callback and loads the tour, which runs it to queue the steps; the test then taps,
 * waits or calls the tour directly and looks at the step number, the overlay, the log and what the
 * server received. One tour object serves a whole test and can be loaded again, so its type and
 * settings may change between runs.
 */
#include <gmock/gmock.h>

#include "app/GameManager.h"
#include "platform/scene/Stage.h"
#include "platform/services/AnalyticsService.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"
#include "tutorials/engine/TutorialBase.h"
#include "tutorials/overlay/DialogueBox.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::tutorials {
namespace {

/// A tour whose script the test writes.
class ScriptedTour : public TutorialBase {
public:
    using TutorialBase::AddAction;
    using TutorialBase::allSequenceHighlights;
    using TutorialBase::Highlight;
    using TutorialBase::Overlay;

    TUTORIAL_TYPES TutorialType() const override { return type; }
    Callback script;
    TUTORIAL_TYPES type = TUTORIAL_TYPES::MISSIONS;
    bool givesWayToPopovers = false;

protected:
    bool IsTutorialFinishMenuAvailable() const override { return false; }
    bool GivesWayToPopovers() const override { return givesWayToPopovers; }
    // Runs on every load, so the script must be assigned before LoadTutorial.
    void SetSequences() override { script(); }
};

class EngineTest : public Journey {
protected:
    void SetUp() override {
        SignIn();
        tour = new ScriptedTour;
        tour->setParent(Stage::Current().Canvas());
        tour->SetParent(Stage::Current().Canvas());
    }

    void Play(Callback script) {
        tour->script = std::move(script);
        tour->LoadTutorial();
        Advance(0.5);
    }

    /// A guide's line, as a lesson's opening step says it.
    static Dialogue Welcome() {
        return {.dialogueBoxPos = {0, 65},
                .dialogueBoxWidthHeight = {300, 75},
                .dialogueTextKey = "TUTORIAL.SOLO.0",
                .lumoClosenessVec = {70, 100}};
    }

    ScriptedTour* tour = nullptr;
};

TEST_F(EngineTest, AFailingStepIsSkippedAndAnEarlyActionEndsTheNextWait) {
    AllowLog("highlight set is missing");
    Play([this] {
        // No highlight set exists, so this fails at once, yet its one-second wait afterwards still
        // runs.
        tour->AddAction([this] { tour->Highlight(3); }, {.waitTimeAfter = 1, .needUserInteraction = false});
        tour->AddAction([] {});
        tour->AddAction([] {});
    });
    EXPECT_TRUE(WasLogged("highlight set is missing"));
    // Half a second has passed, so the first step is still in its timed wait and the tap is
    // dropped. The second step then starts and waits, at index 1.
    TapAt({0, 0});
    Advance(1.5);
    EXPECT_EQ(tour->Step(), 1) << "a tap on the overlay counts only while a step waits";

    // The stored script runs again. This time the action is reported directly during the timed
    // wait and is remembered: it ends the second step's wait as soon as that begins, and the tour
    // stops at index 2.
    tour->LoadTutorial();
    tour->UserInteracted();
    Advance(2);
    EXPECT_EQ(tour->Step(), 2);
}

TEST_F(EngineTest, AStepThatThrowsAnythingIsLoggedAndTheScriptGoesOn) {
    AllowLog("not a std::exception");
    bool isReached = false;
    Play([&] {
        // An int is no std::exception, so a handler for that type alone would let it through.
        tour->AddAction([] { throw 7; }, {.needUserInteraction = false});
        tour->AddAction([&] { isReached = true; }, {.needUserInteraction = false});
    });
    Advance(0.5);
    EXPECT_TRUE(WasLogged("Tutorial exception step"));
    EXPECT_TRUE(isReached);
}

TEST_F(EngineTest, OnlyTheExpectedButtonEndsACheckedStepAndGetsTheTap) {
    QQuickItem* settings = WaitFor("SettingsBtn");
    int misses = 0;
    Play([&] {
        tour->AddAction([&] { tour->Overlay().SetCutoutObjToRect({settings}); },
                        {.expectedCheck = [&](QQuickItem* touched) { return touched == settings; },
                         .actionIfExpectedCheckFails = [&] { ++misses; }});
    });
    tour->Overlay().SetExitBtn(false);
    // This tap misses the button: the failure action runs once and the step goes on waiting.
    TapAt({0, 0});
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(tour->IsTutorialShowing());

    // One tap does two things: it opens the settings as if no overlay were there, and it ends the
    // only step, which closes the tour.
    TapAt(Scene::CanvasPosition(settings));
    WaitForMenu(Menus::Settings);
    WaitUntilGone("TutorialOverlay");
    EXPECT_EQ(misses, 1);
}

TEST_F(EngineTest, TheHandFindsTheNextButtonAfterTwoSeconds) {
    Play([this] {
        tour->AddAction([this] { tour->Overlay().SetDialogue(Welcome()); });
        tour->AddAction([this] {
            Dialogue mirrored = Welcome();
            mirrored.dialogueTextKey = "TUTORIAL.SOLO.1";
            mirrored.dialogueBoxPos = {400, -100};
            mirrored.isNextButtonActive = false;
            mirrored.lumoScale = {-1, 1};
            mirrored.lumoPos = TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT;
            tour->Overlay().ChangeBubble(DIALOGUE_BUBBLE_TYPE::WHITE);
            tour->Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::RIGHT);
            tour->Overlay().SetTutorialGirlPose(TUTORIAL_GIRL_POSE::SERVING_WITH_ONE_HAND);
            tour->Overlay().SetExitOnDialogueBtn(true);
            tour->Overlay().SetCutoutObjToRect({Find("SettingsBtn")});
            tour->Overlay().SetDialogue(mirrored);
        });
    });
    // Play has let half a second pass, too little for the hand.
    EXPECT_FALSE(IsShown("TutorialHand"));
    Advance(2);
    EXPECT_TRUE(IsShown("TutorialHand"));
    Screenshot("tutorials-overlay-blue");

    Tap("TutorialNext");
    Advance(0.5);
    // Canvas positions count from the centre, so the right edge lies at half the width. The guide
    // must stay within it although she is mirrored and the box sits far to the right.
    EXPECT_LE(Scene::CanvasBounds(Find("Guide")).right(), Stage::Current().CanvasSize().x() / 2);
    Screenshot("tutorials-overlay-white");
    EXPECT_EQ(Find("TutorialOverlay/Dialogue")->property("whiteArrow").toString(), "RIGHT");
    // The value 9 lies outside the enum and tests the fallback.
    tour->Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION(9));
    EXPECT_EQ(Find("TutorialOverlay/Dialogue")->property("whiteArrow").toString(), "LEFT")
        << "an arrow that points nowhere points left";
}

// The box places its words again by itself, as a chooser comes up under them: it still leaves in sight what the step
// names, and stays there when placed again for the same screen.
TEST_F(EngineTest, TheWordsPlacedAgainByTheBoxLeaveInSightWhatTheStepNames) {
    // Captured by reference and read whenever the words are placed, not when the step runs. It is
    // empty at first, so the opening placement is free.
    QRectF named;
    Play([&] {
        tour->AddAction([&] {
            tour->Overlay().SetDialogue(Welcome());
            tour->Overlay().KeepDialogueClear([&named] { return QList<DialogueBox::InSight>{{"the step's", named}}; });
        });
    });
    auto* box = qobject_cast<DialogueBox*>(Find("TutorialOverlay/Dialogue"));
    ASSERT_TRUE(box);
    // The spot to keep clear becomes the very one the box occupies, so placing it again has to
    // move it.
    named = Scene::CanvasBounds(box);
    ASSERT_TRUE(box->PlaceAgain());
    const QRectF moved = Scene::CanvasBounds(box);
    EXPECT_FALSE(moved.intersects(named)) << "the words cover what the step names";
    box->PlaceAgain();
    EXPECT_EQ(Scene::CanvasBounds(box), moved) << "the words move while nothing did";
}

TEST_F(EngineTest, APopoverBeneathTheOverlayEndsATourThatGivesWayUnlessItsStepLiftsIt) {
    const auto makePopover = [] {
        auto* popover = new BaseOfPopover;
        popover->setParent(Stage::Current().Canvas());
        popover->SetParent(Stage::Current().Canvas());
        popover->SetActive(false);
        return popover;
    };
    BaseOfPopover* lifted = makePopover();
    BaseOfPopover* covered = makePopover();
    // The tour is handed a plain pointer to this set, which therefore has to outlive every run
    // below.
    SequenceHighlight set;
    set.AddHighlightObject(
        std::make_unique<SortDataOfObjects>(QList<QQuickItem*>{lifted}, SortingLayers::TUTORIAL, 1, true));
    const auto play = [&] {
        Play([&] {
            // One set for two steps: the popover is lifted during the first step and not during
            // the second.
            tour->allSequenceHighlights = {&set};
            tour->AddAction([] {});
            tour->AddAction([] {});
        });
    };

    // A tutorial of the table keeps its overlay over whatever its table shows.
    play();
    covered->Show();
    Advance(0.5);
    EXPECT_TRUE(tour->IsTutorialShowing());
    covered->Hide();
    // Ends the first run, so that the next load starts afresh with the new setting.
    tour->CloseTutorial(true);

    tour->givesWayToPopovers = true;
    play();
    lifted->Show();
    Advance(0.5);
    EXPECT_TRUE(tour->IsTutorialShowing()) << "the step lifts the popover, which the player can use";
    tour->UserInteracted();
    Advance(0.5);
    EXPECT_FALSE(tour->IsTutorialShowing()) << "the next step does not lift it";
    // A tour waiting in its second step reads 1, as in the first test; once it has been left there
    // it reads 2.
    EXPECT_EQ(tour->Step(), 2) << "left at its second step";
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    // Ending the tour does not take the popover with it.
    EXPECT_TRUE(lifted->IsOnScreen());
    // Hidden so that only the covered popover can end the next run.
    lifted->Hide();

    play();
    covered->Show();
    Advance(0.5);
    EXPECT_FALSE(tour->IsTutorialShowing());
    EXPECT_EQ(tour->Step(), 1) << "left at its first step";
    EXPECT_TRUE(WasLogged("Tutorial gives way"));
}

TEST_F(EngineTest, TheReportSaysHowFarThePlayerGotAndIsSentOnce) {
    server.Player().SetVariables({{"tutorial_complete", "0"}});
    // The new value has to reach the account before the first run, because a tutorial already
    // counted as finished sends no report.
    WaitFor([] { return !GameManager::Account()->IsTutorialFinished(TUTORIAL_TYPES::TEAM_MENU); }, "a new account");
    struct Case {
        TUTORIAL_TYPES type;
        int steps;
        /// The step (from 0) during which the player leaves; none plays to the end.
        std::optional<int> exitAt;
        QString state;
        bool isFinished;
    };
    // Each case has a type of its own, since a type is reported once. The number in the state
    // counts from 1: leaving during step 0 gives tutorial_exit_1. Leaving during the last step, as
    // in the final case, counts as completed, and a tour without steps completes by itself.
    const Case cases[] = {
        {TUTORIAL_TYPES::TEAM_MENU, 0, {}, "tutorial_completed", true},
        {TUTORIAL_TYPES::TEAM_BATTLE, 3, 0, "tutorial_exit_1", false},
        {TUTORIAL_TYPES::TEAM_CHEST, 3, 1, "tutorial_exit_2", false},
        {TUTORIAL_TYPES::WHO_VIEW, 2, 1, "tutorial_completed", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.type).toStdString());
        const size_t reports = server.Received("tutorialfinish").size();
        tour->type = test.type;
        Play([&] {
            for (int i = 0; i < test.steps; ++i) tour->AddAction([] {});
        });
        // Each action ends one step, so exitAt 1 means one action and then leaving during the
        // second step. Without exitAt the loop does not run.
        for (int i = 0; test.exitAt && i < *test.exitAt; ++i) tour->UserInteracted(), Advance(0.2);
        if (test.exitAt) tour->FinishTutorial(true);
        Advance(0.5);
        EXPECT_FALSE(tour->IsTutorialShowing());
        ASSERT_EQ(server.Received("tutorialfinish").size(), reports + 1);
        EXPECT_EQ(server.Received("tutorialfinish").back().Get<int>("gameType"), int(test.type));
        EXPECT_EQ(server.Received("tutorialfinish").back().Get<bool>("isFinished"), test.isFinished);
        // Each case adds one report and one such call, so the count taken before the run is the
        // index of this run's call. If it is absent, value gives an empty string and the check
        // fails without a crash.
        EXPECT_THAT(Local<LocalAnalytics>().Calls().filter("tutorial_exit").value(qsizetype(reports)).toStdString(),
                    testing::HasSubstr(R"("exit_type":")" + test.state.toStdString() + '"'));

        // A second run of a finished tutorial tells nobody.
        Play([] {});
        Advance(0.5);
        // This also holds for the tours left early: TEAM_BATTLE was reported as unfinished, and
        // playing it through now sends nothing more.
        EXPECT_EQ(server.Received("tutorialfinish").size(), reports + 1);
    }
}

}  // namespace
}  // namespace tessel::tutorials
