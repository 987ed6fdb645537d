#pragma once

#include "app/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "support/AtRest.h"
#include "support/CardPlayer.h"
#include "support/Journey.h"
#include "support/TilePlayer.h"
#include "table/game/GamePlayControl.h"
#include "tutorials/driver/GameTutorial.h"
#include "tutorials/overlay/PointingHand.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {

/// Opens a table tutorial from the lobby and plays it as a newcomer would: the next button when there is one, else
/// the drag that the guide's hand shows, or whatever it points at, else the hole in the dark layer.
class TutorialTable : public Journey {
protected:
    /// From the lobby's table choice, through its "how to play" button, as a player who has been through the lessons
    /// comes back to one: so nothing is reported again.
    void OpenTutorial(GAME_TYPES gameType) {
        SignIn();
        Tap("Game_" + EnumName(gameType) + "/SelectTable");
        WaitForMenu(Menus::RoomSelection);
        Tap("HowToPlay");
        WaitForMenu(Menus::GameTable);
        WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    }

    GameTutorial* Tutorial() const { return GameManager::GamePlayControl()->CurrentTutorial(); }
    TutorialDialogueController* Overlay() const {
        return qobject_cast<TutorialDialogueController*>(Find("TutorialOverlay"));
    }
    /// The step that waits for the player, or -1 while none does.
    int WaitingStep() const {
        return Tutorial() && Tutorial()->IsTutorialShowing() && Overlay() && Overlay()->AcceptTouch()
                   ? Tutorial()->Step()
                   : -1;
    }
    void WaitForPlayerStep() {
        WaitFor([this] { return WaitingStep() >= 0; }, "a step that waits for me", 30);
    }

    /// One touch for the step that waits.
    void Act() {
        WaitForPlayerStep();
        const int step = WaitingStep();
        if (IsShown("DigInSelection")) {
            me.FillPicker();
            Tap("DigInSelection/DigIn");
        } else if (const auto next = NextButton()) {
            Tap(next);
        } else if (const PointingHand* hand = Hand(); hand && hand->TravelPoints().size() >= 2) {
            DragAlong(hand->TravelPoints().first(), hand->TravelPoints().last());
        } else if (hand && hand->Target() && hand->Target()->objectName() == "Stack") {
            // A tile is drawn by dragging it onto the rack.
            DragAlong(Scene::CanvasPosition(hand->Target()), tiles.FreeCell());
        } else if (hand) {
            TapAt(Scene::CanvasPosition(hand));
        } else if (IsShown("GameResult/Continue")) {
            Tap("GameResult/Continue");
        } else if (QQuickItem* hole = Find("TutorialOverlay/TutorialHole")) {
            TapAt(QVector2D(Scene::CanvasBounds(hole).center()));
        } else {
            TapAt({0, 0});
        }
        Step();
        Step();
        if (WaitingStep() == step) Advance(0.3);
    }

    /// Acts until the step has run, taking screenshots of the dialogues on the way. A step whose work failed, or one
    /// that touches do not end, fails the journey at once.
    void PlayUntilStep(int step, const QString& shots = {}, const std::function<void()>& atEachStep = {}) {
        int lastStep = -1;
        int tries = 0;
        while (Tutorial()->IsTutorialShowing() && Tutorial()->Step() < step) {
            WaitFor(
                [&] { return WaitingStep() >= 0 || Tutorial()->Step() >= step || !Tutorial()->IsTutorialShowing(); },
                "the next step that waits", 30);
            if (WasLogged("Tutorial exception step")) throw Error("A step of the tutorial failed");
            if (WaitingStep() < 0) break;
            tries = WaitingStep() == lastStep ? tries + 1 : 0;
            lastStep = WaitingStep();
            if (tries == maxTouchesForAStep)
                throw Error("Step " + QString::number(lastStep + 1) + " does not end on what it shows");
            if (IsShown("TutorialOverlay/TutorialHole")) {
                const QRectF screen = Scene::CanvasBounds(Find("TutorialOverlay"));
                EXPECT_TRUE(screen.contains(Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"))))
                    << "the frame of step " << WaitingStep() + 1 << " runs off the screen";
            }
            if (!shots.isEmpty() && IsShown("Dialogue")) {
                // A player reads the step once the last trick has reached its taker, not while it flies over a photo,
                // and once the seats' lines have rolled.
                Advance(settleSeconds);
                WaitFor([this] { return LinesAtRest(*this); }, "the seats' lines to rest");
                Screenshot(shots + "-step" + QString::number(WaitingStep() + 1));
            }
            if (atEachStep) atEachStep();
            Act();
        }
    }

    void PlayToTheEnd(const QString& shots = {}, const std::function<void()>& atEachStep = {}) {
        PlayUntilStep(std::numeric_limits<int>::max(), shots, atEachStep);
        EXPECT_FALSE(Tutorial()->IsTutorialShowing());
        EXPECT_FALSE(WasLogged("Tutorial exception step"));
    }

    /// Takes the window through the players' shapes while a step shows, a desktop window as a player may resize it. At
    /// each the light, where the step shows one, is still around what it `lights`, the hand on what it points at, and
    /// the bubble, the guide and the buttons are whole on the screen; `atEachShape` checks what the step's lesson
    /// checks.
    /// The window takes its own shape back at the end.
    void ResizeThroughEveryShape(const QList<QQuickItem*>& lights, const QString& shots,
                                 const std::function<void()>& atEachShape = {}) {
        const QSize own(int(Stage::Current().ScreenSize().x()), int(Stage::Current().ScreenSize().y()));
        for (const QSize shape : {QSize(960, 720), QSize(1080, 720), QSize(1280, 720), QSize(1600, 720)}) {
            const QString name = QString("%1x%2").arg(shape.width()).arg(shape.height());
            SCOPED_TRACE(name.toStdString());
            Resize(shape);
            SettleAfterShapeChange();
            const QRectF screen = Scene::CanvasBounds(Find("TutorialOverlay"));
            // What runs off the screen's edge, as my cards do at its foot, is lit as far as the screen shows it.
            const QRectF inside = screen.adjusted(frameReach, frameReach, -frameReach, -frameReach);
            for (const QQuickItem* lit : lights) {
                ASSERT_TRUE(IsShown("TutorialOverlay/TutorialHole"));
                EXPECT_TRUE(Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"))
                                .contains(Scene::CanvasBounds(lit).intersected(inside)))
                    << "the light is off " << lit->objectName().toStdString();
            }
            for (const char* part : {"Dialogue", "Dialogue/Guide", "Dialogue/TutorialNext", "TutorialDialogueExit",
                                     "TutorialExit", "TutorialMenu"}) {
                if (!IsShown(part)) continue;
                EXPECT_TRUE(screen.contains(Scene::CanvasBounds(Find(part)))) << part << " runs off the screen";
            }
            ExpectTheArrowAtTheGuide();
            if (const PointingHand* hand = Hand(); hand && hand->Target() && hand->TravelPoints().isEmpty()) {
                EXPECT_TRUE(Scene::CanvasBounds(hand->Target()).contains(Scene::CanvasPosition(hand).toPointF()))
                    << "the hand is off " << hand->Target()->objectName().toStdString();
            }
            if (atEachShape) atEachShape();
            if (!shots.isEmpty()) Screenshot(shots + "-" + name);
        }
        Resize(own);
        SettleAfterShapeChange();
    }

    /// Waits until what moved has come to rest: my cards and the Okey table's opened groups glide to their places, and
    /// for a second the light and the words follow them, as a notice follows the window.
    void SettleAfterShapeChange() {
        Advance(1.2);
        SettleAfterResize();
    }

    /// Where the hand rests on what it points at, it leaves every word in sight readable: the control's own, the
    /// scores and the table's facts, also those that come a moment after the hand. Each miss is one failure.
    void ExpectTheHandOffTheWords(const QString& shots = {}) {
        // The hand on a next button shows a moment after the words, and a score that has changed rolls for a moment.
        if (!Hand() && !IsShown("Dialogue/TutorialNext")) return;
        Advance(2.5);
        const PointingHand* hand = Hand();
        // A hand that the lesson places itself, beside a card, is where the lesson wants it.
        if (!hand || !hand->Target() || !hand->TravelPoints().isEmpty() || !hand->Offset().isNull()) return;
        const QRectF glove = hand->TapBounds();
        const std::function<void(const QQuickItem*)> look = [&](const QQuickItem* item) {
            if (!item->isVisible() || item->opacity() == 0 || item == hand) return;
            // A button that cannot be used now says nothing that the step needs.
            if (item->property("usable").isValid() && !item->property("usable").toBool()) return;
            const QString words = item->property("text").toString().trimmed();
            if (item->inherits("QQuickText") && !words.isEmpty()) {
                const QRectF letters = item->mapRectToScene(item->boundingRect());
                const QRectF inCanvas(Stage::Current().WindowToCanvas(letters.bottomLeft()).toPointF(),
                                      Stage::Current().WindowToCanvas(letters.topRight()).toPointF());
                EXPECT_FALSE(glove.intersects(inCanvas))
                    << "the hand on " << hand->Target()->objectName().toStdString() << " covers \""
                    << words.toStdString() << "\" at step " << WaitingStep() + 1;
            }
            for (const QQuickItem* child : item->childItems()) look(child);
        };
        look(Stage::Current().Window().contentItem());
        if (!shots.isEmpty()) Screenshot(shots + "-step" + QString::number(WaitingStep() + 1));
    }

    /// The white or the blue bubble's arrow is whole on the screen, and where it stands out of a side of the bubble, it
    /// is the side of the guide who speaks it. Each miss is one failure.
    void ExpectTheArrowAtTheGuide() {
        if (!IsShown("Dialogue/BubbleArrow")) return;
        const QRectF screen = Scene::CanvasBounds(Find("TutorialOverlay"));
        const QRectF arrow = Scene::CanvasBounds(Find("Dialogue/BubbleArrow"));
        EXPECT_TRUE(screen.contains(arrow)) << "the bubble's arrow runs off the screen";
        if (!IsShown("Dialogue/Guide")) return;
        const QRectF bubble = Scene::CanvasBounds(Find("Dialogue"));
        const QRectF guide = Scene::CanvasBounds(Find("Dialogue/Guide"));
        const bool isAtASide = arrow.center().x() < bubble.left() || arrow.center().x() > bubble.right();
        const bool isGuideBeside = guide.right() <= bubble.left() || guide.left() >= bubble.right();
        if (!isAtASide || !isGuideBeside) return;
        EXPECT_EQ(arrow.center().x() < bubble.center().x(), guide.center().x() < bubble.center().x())
            << "the bubble's arrow points away from the guide";
    }

    /// The arrowed bubble's tail points at the guide who speaks it: it turns towards his medallion, a round disc four
    /// fifths as wide as his picture and a little below its middle, and its tip comes within `reach` of his picture.
    /// Each miss is one failure.
    void ExpectTheTailAtTheGuide(double reach = 24) {
        if (!IsShown("Dialogue/Guide") || !IsShown("Dialogue/BubbleTail")) return;
        const int step = WaitingStep() + 1;
        const QRectF guide = Scene::CanvasBounds(Find("Dialogue/Guide"));
        // The tail's art points left along its middle.
        const QQuickItem* tail = Find("Dialogue/BubbleTail");
        const auto onCanvas = [tail](QPointF point) {
            return Stage::Current().WindowToCanvas(tail->mapToScene(point)).toPointF();
        };
        const QPointF tip = onCanvas({0, tail->height() / 2});
        const QPointF base = onCanvas({tail->width(), tail->height() / 2});
        const double dx = std::max({0.0, guide.left() - tip.x(), tip.x() - guide.right()});
        const double dy = std::max({0.0, guide.top() - tip.y(), tip.y() - guide.bottom()});
        EXPECT_LE(std::hypot(dx, dy), reach)
            << "the tail ends " << std::hypot(dx, dy) << " away from the guide at step " << step;
        // The canvas counts upwards: a rectangle's bottom is its upper edge.
        const QPointF medallion(guide.center().x(), guide.bottom() - 0.5125 * guide.height());
        const QPointF way = tip - base, toGuide = medallion - base;
        const double length = std::hypot(way.x(), way.y());
        ASSERT_GT(length, 0);
        const double along = QPointF::dotProduct(toGuide, way) / length;
        const double aside = std::abs(way.x() * toGuide.y() - way.y() * toGuide.x()) / length;
        EXPECT_TRUE(along > 0 && aside <= 0.4 * guide.width())
            << "the tail points " << aside << " to the side of the guide at step " << step;
    }

    CardPlayer me{*this};
    TilePlayer tiles{*this};
    static constexpr int maxTouchesForAStep = 10;
    static constexpr double settleSeconds = 0.5;
    /// How far the light's frame reaches past what it lights.
    static constexpr double frameReach = 9;

    const PointingHand* Hand() const {
        QQuickItem* picture = Find("TutorialHand");
        return picture ? qobject_cast<const PointingHand*>(picture->parentItem()) : nullptr;
    }

private:
    /// Presses, moves a little so that it counts as a drag, and lets go at the end.
    void DragAlong(QVector2D from, QVector2D to) {
        Press(from);
        MoveTo(from + QVector2D(0, 30), 0.1);
        MoveTo(to);
        Step();
        Release();
    }
    QQuickItem* NextButton() const {
        QQuickItem* next = Find("TutorialOverlay/TutorialNext");
        return next && ReachablePoint(next) ? next : nullptr;
    }
};

}  // namespace tessel::tutorials
