#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "journeys/tutorials/TutorialTable.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Label.h"
#include "table/slots/BoardSlotController.h"
#include "tutorials/overlay/SeatRects.h"
#include "tutorials/scripts/okey/Okey101Tutorial.h"
#include "ui/navigation/MenuManager.h"

#include <set>

namespace tessel::tutorials {
namespace {

/// A newcomer's quick play on Okey 101 offers the lesson, and they take it.
class OkeyTutorialJourney : public TutorialTable {
protected:
    void StartAsNewcomer() {
        server.Seed(R"({"variables": {"tutorial_complete": "0"}})");
        SignIn();
        Tap("Game_OKEY_101/QuickPlay");
        WaitForMenu(Menus::TutorialOnboarding);
        Tap("TutorialOnboarding/Play");
        WaitForMenu(Menus::GameTable);
        WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    }

    /// The guide and his words leave the strip of the round and the rack's score readable, the newest discard of each
    /// seat in sight, and the lesson's menu and exit buttons in reach. The seats' marks stay apart.
    void ExpectFactsUncovered() {
        ExpectOpenedPointsOffTheSeatMarks();
        ExpectCornerButtonsUnderTheResult();
        if (!IsShown("Dialogue")) return;
        QList<std::pair<QString, QRectF>> facts;
        for (const char* name : {"RoundInfo", "RackScore", "FinishNote", "TutorialMenu", "TutorialExit"}) {
            if (IsShown(name)) facts.append({name, Scene::CanvasBounds(Find(name))});
        }
        for (int seat = 1; seat <= 4; ++seat) {
            const okey::ThrowDeck* pile = tiles.Game().ThrowDeckByPlayerId(seat);
            for (const CardActor* tile : pile ? pile->Items() : CardActors()) {
                if (Scene::IsActiveInScene(tile) && tile->IsOnScreen())
                    facts.append({QString("seat %1's discard").arg(seat), Scene::CanvasBounds(tile)});
            }
        }
        for (const auto& [name, shown] : facts) {
            for (const char* part : {"Dialogue", "Dialogue/Guide"}) {
                EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(shown))
                    << part << " over " << name.toStdString() << " at step " << WaitingStep() + 1;
            }
        }
    }

    /// The lesson's menu and exit buttons stand in for the table's own, so the result's veil dims them with the table
    /// and its continue button is the one thing to touch.
    void ExpectCornerButtonsUnderTheResult() {
        if (!IsShown("GameResult/Continue")) return;
        for (const char* button : {"TutorialMenu", "TutorialExit"}) {
            if (QQuickItem* shown = Find(button)) {
                EXPECT_FALSE(ReachablePoint(shown)) << button;
            }
        }
        Screenshot("tutorial-okey101-result");
    }

    /// A seat's opened points stand apart from the dealer's mark on the rim of its photo.
    void ExpectOpenedPointsOffTheSeatMarks() {
        constexpr double gap = 2;
        for (const char* seat : {"SeatNear", "SeatLeft", "SeatFar", "SeatRight"}) {
            const QQuickItem* points = Find(QString(seat) + "/OpenedPoints");
            const QQuickItem* dealer = Find(QString(seat) + "/Dealer");
            if (!points || !dealer) continue;
            EXPECT_FALSE(
                Scene::CanvasBounds(points).adjusted(-gap, -gap, gap, gap).intersects(Scene::CanvasBounds(dealer)))
                << seat << " at step " << WaitingStep() + 1;
        }
    }
};

int TileOf(const QString& name) {
    return Okey101Tutorial::TileOf(name);
}

TEST_F(OkeyTutorialJourney, Okey101IsPlayedToItsEndByTouches) {
    StartAsNewcomer();
    EXPECT_EQ(Tutorial()->StepCount(), 179);

    PlayUntilStep(27);
    tiles.Settle();
    EXPECT_EQ(tiles.Hand().size(), 21u);
    EXPECT_EQ(tiles.Rack().GetSlotPos({0, 12}), tiles.PlaceOf(TileOf("R9")));
    EXPECT_EQ(tiles.Rack().GetSlotPos({1, 15}), tiles.PlaceOf(TileOf("O13")));
    EXPECT_EQ(tiles.Game().SpecialId(), TileOf("R3"));
    // Before the turn view the lesson's menu button lies on the table's own, so that one shows.
    EXPECT_EQ(Scene::CanvasBounds(Find("TutorialMenu")), Scene::CanvasBounds(Find("SideMenu")));

    // The one cell that the lesson leaves open to the left player's discard stays the only one, whatever the window.
    PlayUntilStep(49, "tutorial-okey101", [this] { ExpectFactsUncovered(); });
    const QSize own(int(Stage::Current().ScreenSize().x()), int(Stage::Current().ScreenSize().y()));
    for (const QSize shape : {QSize(1600, 720), QSize(960, 720), own}) {
        Resize(shape);
        for (const Slot& slot : tiles.Rack().ActiveSlots())
            EXPECT_EQ(slot.isPuttable, slot.Index == SlotIndex(0, 7)) << slot.Index.Row << "/" << slot.Index.Column;
    }
    PlayUntilStep(52, "tutorial-okey101", [this] { ExpectFactsUncovered(); });
    EXPECT_TRUE(std::ranges::count(tiles.Hand(), TileOf("B3"))) << "the left player's discard is on the rack";
    PlayUntilStep(70, "tutorial-okey101", [this] { ExpectFactsUncovered(); });
    EXPECT_FALSE(std::ranges::count(tiles.Hand(), TileOf("B3"))) << "and went back";
    // In the turn view the right and far seats' piles stand in the top corners, beside the lesson's own buttons.
    PlayUntilStep(124, "tutorial-okey101", [this] { ExpectFactsUncovered(); });
    tiles.Settle();
    for (const char* button : {"TutorialExit", "TutorialMenu"}) {
        for (const char* pile : {"RightPile/Well", "FarPile/Well"}) {
            EXPECT_FALSE(Scene::CanvasBounds(Find(button)).intersects(Scene::CanvasBounds(Find(pile))))
                << button << " over " << pile;
        }
    }
    // O13 goes onto seat 3's pair in place of the okey, which comes to the rack's one open slot.
    PlayUntilStep(161, "tutorial-okey101", [this] { ExpectFactsUncovered(); });
    tiles.Settle();
    EXPECT_FALSE(std::ranges::count(tiles.Hand(), TileOf("O13")));
    ASSERT_TRUE(std::ranges::count(tiles.Hand(), TileOf("R3"))) << "the okey was taken";
    EXPECT_EQ(tiles.Rack().GetSlotPos({1, 5}), tiles.PlaceOf(TileOf("R3")));
    PlayToTheEnd("tutorial-okey101", [this] { ExpectFactsUncovered(); });
    WaitForMenu(Menus::RewardClaim);
    // The same words close the first tour and every lesson, so they promise no first table.
    Advance(1);
    Screenshot("tutorial-okey101-reward");
    for (const char* first : {"first table", "İlk masan"})
        EXPECT_THAT(TextOf("RewardClaim/Story"), testing::Not(testing::HasSubstr(first)));
    Tap("RewardClaim/Collect");
    WaitForMenu(Menus::TutorialFinish);
    ASSERT_EQ(server.Received("tutorialfinish").size(), 1);
    EXPECT_EQ(server.Received("tutorialfinish")[0].Get<int>("gameType"), 13);
    Screenshot("tutorial-okey101-finish");
    for (const char* move :
         {"takecardfromdeck", "takecardfromplayer", "givebackcard", "openhand", "addcard", "playcard", "tryfinishgame"})
        EXPECT_TRUE(server.Received(move).empty()) << move;

    // Straight on to real players: on my turn the table makes way for my moves, as at any table.
    Tap("TutorialFinish/GoOnline");
    tiles.WaitForMove();
    EXPECT_EQ(Find("TopPanel")->opacity(), 0);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(tiles.Seat(seat)->Alpha(), 0) << seat;
    Screenshot("tutorial-okey101-online");
}

TEST_F(OkeyTutorialJourney, Okey101PointsWithoutCoveringWords) {
    StartAsNewcomer();
    PlayToTheEnd({}, [this] { ExpectTheHandOffTheWords("tutorial-hand-okey101"); });
}

// The hand on one of the moves beside the rack ("Open runs") leaves the names of the others in sight, also those that
// may not be used now: a player reads which move the finger is on against them.
TEST_F(OkeyTutorialJourney, Okey101PointsAtAMoveOffTheOtherMovesNames) {
    StartAsNewcomer();
    int pointed = 0;
    PlayToTheEnd({}, [&] {
        const PointingHand* hand = Hand();
        const QQuickItem* move = hand ? hand->Target() : nullptr;
        static const QStringList moves{"OpenRuns", "OpenPairs", "Meld"};
        if (!move || !moves.contains(move->objectName()) || !IsShown("TutorialHand")) return;
        Advance(settleSeconds);
        const int step = WaitingStep() + 1;
        const QRectF glove = hand->TapBounds();
        for (const QString& other : moves) {
            const QQuickItem* beside = Find(other);
            if (!beside || beside == move || !Scene::IsActiveInScene(beside)) continue;
            for (const QQuickItem* item : All<QQuickItem>(const_cast<QQuickItem*>(beside))) {
                if (!item->inherits("QQuickText") || item->property("text").toString().trimmed().isEmpty()) continue;
                EXPECT_FALSE(glove.intersects(Scene::CanvasBounds(item)))
                    << "the hand on " << move->objectName().toStdString() << " covers the name of "
                    << other.toStdString() << " at step " << step;
            }
        }
        Screenshot("tutorial-okey101-move-hand-step" + QString::number(step));
        ++pointed;
    });
    EXPECT_GE(pointed, 3);
}

// Wherever the guide stands beside the rack and the groups, his bubble's tail turns to him.
TEST_F(OkeyTutorialJourney, Okey101SpeaksFromTheGuide) {
    StartAsNewcomer();
    int checked = 0;
    PlayToTheEnd({}, [&] {
        if (!IsShown("Dialogue/Guide")) return;
        Advance(settleSeconds);
        ExpectTheTailAtTheGuide();
        ++checked;
    });
    EXPECT_GT(checked, 10);
}

// Where the hand drags a tile, the words and the guide keep off its whole way, from where it picks the tile up to
// where it lays it down, as the loop draws it, wherever the table leaves them room off the tiles and the notes.
TEST_F(OkeyTutorialJourney, Okey101DragsPastNoWords) {
    // At 3:2 the last drag, from the rack's end to the middle stack, crosses the rack's whole width below the groups:
    // above it the groups, the finish note and the piles leave the bubble no place, so it keeps the tiles in sight.
    const std::set<std::pair<int, int>> noRoom{{1080, 176}};
    StartAsNewcomer();
    const int width = int(Stage::Current().ScreenSize().x());
    std::set<int> dragged;
    PlayToTheEnd({}, [this, &dragged, &noRoom, width] {
        const PointingHand* hand = Hand();
        if (!hand || hand->TravelPoints().size() < 2 || !IsShown("Dialogue")) return;
        const int step = WaitingStep() + 1;
        dragged.insert(step);
        // Once over the whole loop: a rest where it picks the tile up, the drag, a rest where it lays it down.
        constexpr double frame = 0.05;
        QList<QRectF> way;
        for (double time = 0; time < 5; time += frame) {
            Advance(frame);
            if (IsShown("TutorialHand")) way << Scene::CanvasBounds(Find("TutorialHand"));
        }
        ASSERT_FALSE(way.isEmpty()) << "step " << step;
        Screenshot("tutorial-okey101-drag-step" + QString::number(step));
        if (noRoom.contains({width, step})) return;
        for (const char* part : {"Dialogue", "Dialogue/Guide"}) {
            const QRectF shown = Scene::CanvasBounds(Find(part));
            const bool isOnTheWay =
                std::ranges::any_of(way, [&shown](const QRectF& glove) { return glove.intersects(shown); });
            EXPECT_FALSE(isOnTheWay) << part << " on the hand's way at step " << step;
        }
    });
    // From the left player's discards, to my discards, onto the okey in the far seat's pair, onto the middle stack.
    EXPECT_EQ(dragged, (std::set<int>{50, 87, 156, 176}));
}

// A player's window draws more often than the journeys do, so the step after my last opening talks while its tiles
// still fly to the table: its words keep off where they land, and off the note that the finish pile shows by then.
TEST_F(OkeyTutorialJourney, TheWordsOnTheFinishKeepOffTheLandedTilesAndTheFinishNote) {
    StartAsNewcomer();
    PlayUntilStep(166);
    WaitForPlayerStep();
    ASSERT_EQ(WaitingStep() + 1, 167) << "the run and set opening with the okey";
    TapAt(Scene::CanvasPosition(Hand()));
    constexpr double windowFrameSeconds = 1.0 / 60;
    while (Tutorial()->Step() < 172) Step(windowFrameSeconds);
    PlayUntilStep(175);
    WaitForPlayerStep();
    tiles.Settle();
    // As a player reads it, a moment after the tiles have landed.
    Advance(0.5);
    Screenshot("tutorial-okey101-finish-note");
    ASSERT_TRUE(IsShown("FinishNote"));
    QList<std::pair<QString, QRectF>> kept{{"the finish note", Scene::CanvasBounds(Find("FinishNote"))}};
    std::set<int> discarded;
    for (int seat = 1; seat <= 4; ++seat) {
        for (const int tile : tiles.Discards(seat)) discarded.insert(tile);
    }
    for (const CardActor* tile : All<CardActor>()) {
        if (!discarded.contains(tile->Id()))
            kept.append({"tile " + QString::number(tile->Id()), Scene::CanvasBounds(tile)});
    }
    for (const char* part : {"Dialogue", "Dialogue/Guide"}) {
        for (const auto& [what, shown] : kept)
            EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(shown)) << part << " over " << what.toStdString();
    }
}

// A player may resize the window while the guide shows tiles of the rack: the step stays, the light follows the tiles
// as the rack fits the new shape, and the guide, his bubble and its button stay on the screen and off the facts.
TEST_F(OkeyTutorialJourney, TheStepShownFollowsTheWindowToEveryShape) {
    StartAsNewcomer();
    PlayUntilStep(32);
    WaitForPlayerStep();
    tiles.Settle();
    const int step = WaitingStep();
    QList<QQuickItem*> lit;
    for (const char* tile : {"R9", "O9'", "B9"}) lit.append(tiles.Card(TileOf(tile)));
    ResizeThroughEveryShape(lit, "tutorial-okey101-resized", [this] { ExpectFactsUncovered(); });
    EXPECT_EQ(WaitingStep(), step);

    // The hand's drag from the left player's discard to the rack follows both.
    PlayUntilStep(49);
    WaitForPlayerStep();
    ASSERT_EQ(Hand()->TravelPoints().size(), 2);
    const QQuickItem* pile = tiles.Game().OkeyInspectorElements()->allPlayerThrowDecks.value(3)->rect;
    const CardActor* cell = tiles.Card(TileOf("B4"));
    ResizeThroughEveryShape({}, "tutorial-okey101-drag-resized", [&] {
        ExpectFactsUncovered();
        EXPECT_TRUE(Scene::CanvasBounds(pile).contains(Hand()->TravelPoints().first().toPointF())) << "from the pile";
        EXPECT_TRUE(Scene::CanvasBounds(cell).contains(Hand()->TravelPoints().last().toPointF())) << "to the rack";
    });
    PlayUntilStep(52);
    EXPECT_TRUE(std::ranges::count(tiles.Hand(), TileOf("B3"))) << "the left player's discard is on the rack";
}

// The groups that the others have opened glide to their new places when the window changes shape: the light and the
// hand's drag follow them there, in the steps that show them.
TEST_F(OkeyTutorialJourney, TheStepsOnTheOpenedGroupsFollowThemToEveryShape) {
    StartAsNewcomer();
    const auto tilesOf = [this](const QStringList& names) {
        QList<QQuickItem*> shown;
        for (const QString& name : names) shown.append(tiles.Card(TileOf(name)));
        return shown;
    };
    // The pairs of the player across the table, then the groups of the one on my left.
    for (const auto& [step, lit] :
         QList<std::pair<int, QStringList>>{{105, {"K1", "K7'"}}, {114, {"K11'", "R7", "B13"}}}) {
        PlayUntilStep(step - 1);
        WaitForPlayerStep();
        tiles.Settle();
        ResizeThroughEveryShape(tilesOf(lit), QString("tutorial-okey101-step%1-resized").arg(step));
    }
    // The drag of my tile onto the okey in a pair across the table.
    PlayUntilStep(152);
    WaitForPlayerStep();
    ASSERT_EQ(Hand()->TravelPoints().size(), 2);
    ResizeThroughEveryShape({}, "tutorial-okey101-add-resized", [&] {
        EXPECT_TRUE(Scene::CanvasBounds(tiles.Card(TileOf("O13"))).contains(Hand()->TravelPoints().first().toPointF()))
            << "from my tile";
        EXPECT_TRUE(Scene::CanvasBounds(tiles.Card(TileOf("R3"))).contains(Hand()->TravelPoints().last().toPointF()))
            << "to the okey";
    });
    PlayUntilStep(160);
    EXPECT_TRUE(std::ranges::count(tiles.Hand(), TileOf("R3"))) << "the okey is on my rack";
}

/// The builders of the table lessons that no lesson uses, played on the Okey table the lesson has dealt.
class SpareBuilders : public OkeyMainTutorial {
public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::OKEY_101; }
    QVector2D from{-200, 0}, to{200, 100};

protected:
    int PlayerCount() const override { return 4; }
    void SetSequences() override {
        PlayTile(1, TileOf("R1"), 0);
        TakeCardFromPlayer(2, TileOf("R1"));
        TakeCardFromDeck(2, TileOf("K9'"), 19);
        MoveHand(from, to);
        ShowPlayer({1, 3});
    }
};

// A later lesson may deal, point, draw and take with them as the Okey 101 one does with its own.
TEST_F(OkeyTutorialJourney, TheSpareBuildersTakeDrawPointAndCutOut) {
    StartAsNewcomer();
    PlayUntilStep(27);
    tiles.Settle();
    Tutorial()->CloseTutorial(false);

    auto* spare = new SpareBuilders;
    spare->setParent(Stage::Current().Canvas());
    spare->SetParent(Stage::Current().Canvas());
    spare->LoadTutorial();
    WaitFor([this] { return IsShown("TutorialOverlay/TutorialHole"); }, "the last step's hole");
    tiles.Settle();

    EXPECT_TRUE(tiles.Discards(1).empty()) << "seat 2 took the tile that I had put down";
    EXPECT_FALSE(std::ranges::count(tiles.Hand(), TileOf("R1")));
    EXPECT_EQ(tiles.Game().OkeyInspectorElements()->deckSizeText->Text(), "19");
    const auto* hand = qobject_cast<const PointingHand*>(Find("TutorialHand")->parentItem());
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->TravelPoints().size(), 2);
    const QRectF hole = Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"));
    for (const int panel : {1, 3}) {
        const QRectF seat = Scene::CanvasBounds(SeatRect(panel));
        EXPECT_TRUE(hole.contains(seat.center())) << "panel " << panel;
    }
    spare->CloseTutorial(false);
}

}  // namespace
}  // namespace tessel::tutorials
