#include "platform/scene/LayerLift.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/scene/widgets/ScrollView.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

class SpaceAndTouch : public SceneTest {
protected:
    SpaceAndTouch() { Resize({1280, 720}); }

    /// The nearest of black, red and blue, since blending is off by a shade.
    QColor ColorAt(QVector2D canvasPoint) {
        const QColor seen = Grab().pixelColor(Stage::Current().CanvasToWindow(canvasPoint).toPoint());
        return seen.red() > 250 ? Qt::red : seen.blue() > 250 ? Qt::blue : Qt::black;
    }

    static QStringList TagsAt(QVector2D canvasPoint) {
        QStringList tags;
        for (const SceneNode* hit : Pointer::HitsAt(Stage::Current().CanvasToScreen(canvasPoint)))
            tags.append(hit->Tag());
        return tags;
    }
};

MATCHER_P2(IsNear, x, y, "") {
    return arg.distanceToPoint(QVector2D(x, y)) < 0.01;
}

TEST_F(SpaceAndTouch, TheCanvasGrowsSidewaysOrDownward) {
    Resize({1600, 720});
    EXPECT_THAT(Stage::Current().CanvasSize(), IsNear(1422.22, 640));
    Resize({1024, 768});
    EXPECT_THAT(Stage::Current().CanvasSize(), IsNear(960, 720));
}

// The renderer draws only what changed since its last frame, so a new picture must not start from stale memory.
TEST_F(SpaceAndTouch, APictureAfterAResizeShowsTheScreenAsItIsNow) {
    QQuickItem* backdrop = Load(R"(Rectangle { anchors.fill: parent; color: "blue" })");
    Grab();
    backdrop->setProperty("color", QColor(Qt::red));
    // Kept, so that the memory of a new picture cannot be a red one by chance.
    const QImage before = Grab();
    for (const QSize size : {QSize(1280, 720), QSize(960, 720), QSize(960, 720), QSize(1280, 720)}) {
        Resize(size);
        Step();
        const QImage shown = Grab();
        ASSERT_EQ(shown.size(), size);
        ASSERT_FALSE(before.isNull());
        for (const QPoint point :
             {QPoint(1, 1), QPoint(size.width() / 2, size.height() / 2), QPoint(size.width() - 2, size.height() - 2)})
            EXPECT_EQ(shown.pixelColor(point), QColor(Qt::red)) << size.width() << " at " << point.x();
    }
}

TEST_F(SpaceAndTouch, PlacesConvertUnderRotationAndScale) {
    QQuickItem* root = Load(R"(Item { anchors.fill: parent
        SceneNode { objectName: "arm"; width: 200; height: 100; anchoredPosition: Qt.point(100, 50)
            SceneNode { objectName: "hand"; width: 20; height: 20; anchoredPosition: Qt.point(30, 0) } } })");
    auto* arm = Get<SceneNode>("arm");
    auto* hand = Get<SceneNode>("hand");
    arm->SetRotation({0, 0, 90});
    arm->SetScale(2);
    EXPECT_THAT(Scene::CanvasPosition(hand), IsNear(100, 110));
    arm->SetScale({-1, 3});
    EXPECT_THAT(Scene::CanvasPosition(hand), IsNear(100, 20));
    arm->SetScale(2);

    hand->SetParent(root, true);
    EXPECT_THAT(hand->Position(), IsNear(100, 110));
    EXPECT_THAT(hand->Scale(), IsNear(2, 2));
    EXPECT_EQ(hand->Rotation().z(), 90);
    Resize({1024, 768});
    EXPECT_THAT(Scene::CanvasPosition(hand), IsNear(100, 110));

    hand->SetRotation({20, 180, 0});
    EXPECT_TRUE(hand->ShowsBack());
}

TEST_F(SpaceAndTouch, HitsComeFrontFirstAndFollowRotation) {
    Load(R"(SceneNode { anchors.fill: parent; touchable: true; tag: "table"
        SceneNode { objectName: "card"; width: 200; height: 20; anchoredPosition: Qt.point(0, 0); touchable: true; tag: "card" } })");
    Get<SceneNode>("card")->SetRotation({0, 0, 45});
    EXPECT_EQ(TagsAt({50, 50}), (QStringList{"card", "table"}));
    EXPECT_EQ(TagsAt({50, -50}), QStringList{"table"});
    Get<SceneNode>("card")->SetRotation({0, 90, 0});
    EXPECT_EQ(TagsAt({50, 0}), QStringList{"table"});
}

TEST_F(SpaceAndTouch, ATapInsideOneFrameIsAPressAndThenARelease) {
    const QPointF point(100, 700);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&Window(), &press);
    QCoreApplication::sendEvent(&Window(), &release);
    Step();
    EXPECT_TRUE(Pointer::WasPressed());
    EXPECT_THAT(Pointer::Position(), IsNear(100, 20));
    Step();
    EXPECT_TRUE(Pointer::WasReleased());
}

TEST_F(SpaceAndTouch, ALiftedButtonStaysBrightAndClickableAboveADimmer) {
    auto* button = Load<Button>(R"(Button { width: 100; height: 100; anchoredPosition: Qt.point(0, 0)
        Rectangle { anchors.fill: parent; color: "red" } })");
    QQuickItem* dimmer = Load(R"(HoleMask { anchors.fill: parent; touchable: true; color: "blue"; hole: gap
        SceneNode { id: gap; width: 40; height: 40; anchoredPosition: Qt.point(0, 50) } })");
    Scene::SetParent(dimmer, Stage::Current().Layer("Tutorial"));
    int clicks = 0;
    button->OnClick.AddListener(button, [&] { ++clicks; });
    TapAt({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ColorAt({0, 0}), Qt::blue);
    EXPECT_EQ(ColorAt({0, 40}), Qt::red);

    LayerLift* lift = LayerLift::Lift(button, "Tutorial", 1, true);
    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ColorAt({45, -45}), Qt::red);
    EXPECT_EQ(ColorAt({55, -45}), Qt::blue);

    lift->Destroy();
    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
}

// A control that a list has scrolled half out of sight is lifted, and reached, only where the list shows it.
TEST_F(SpaceAndTouch, ALiftedControlKeepsTheClipOfItsList) {
    auto* list = Load(R"(SceneNode { width: 100; height: 100; anchoredPosition: Qt.point(0, 0); clip: true
        Button { objectName: "Half"; x: 50; width: 100; height: 100
            Rectangle { anchors.fill: parent; color: "red" } } })");
    QQuickItem* dimmer = Load(R"(HoleMask { anchors.fill: parent; touchable: true; color: "blue"; hole: gap
        SceneNode { id: gap; width: 10; height: 10; anchoredPosition: Qt.point(-300, -200) } })");
    Scene::SetParent(dimmer, Stage::Current().Layer("Tutorial"));
    auto* button = Get<Button>("Half");
    int clicks = 0;
    button->OnClick.AddListener(button, [&] { ++clicks; });
    LayerLift::Lift(button, "Tutorial", 1, true);
    Step();
    EXPECT_EQ(ColorAt({25, 0}), Qt::red);
    EXPECT_EQ(ColorAt({75, 0}), Qt::blue);
    TapAt({75, 0});
    EXPECT_EQ(clicks, 0);
    TapAt({25, 0});
    EXPECT_EQ(clicks, 1);

    // Scrolled out of sight altogether, it is not lifted at all.
    button->setX(120);
    Step();
    EXPECT_EQ(ColorAt({25, 0}), Qt::blue);
    EXPECT_TRUE(list);
}

// A control that pulses within a list that cuts it moves its copy, and is not copied again at each step of the pulse.
TEST_F(SpaceAndTouch, ALiftedControlThatPulsesHalfOutOfItsListIsNotCopiedAgain) {
    Load(R"(SceneNode { width: 100; height: 100; anchoredPosition: Qt.point(0, 0); clip: true
        Button { objectName: "Half"; x: 50; width: 100; height: 100
            Rectangle { anchors.fill: parent; color: "red" } } })");
    QQuickItem* dimmer = Load(R"(Rectangle { anchors.fill: parent; color: "blue" })");
    Scene::SetParent(dimmer, Stage::Current().Layer("Tutorial"));
    auto* button = Get<Button>("Half");
    LayerLift* lift = LayerLift::Lift(button, "Tutorial", 1, true);
    Skip(1);
    EXPECT_EQ(ColorAt({25, 0}), Qt::red) << "the first copy";
    QQuickItem* copies = Load(R"(Item { id: counter; property int count: 0; property QtObject copy
        Connections { target: counter.copy; function onScheduledUpdateCompleted() { counter.count += 1 } } })");
    copies->setProperty("copy", lift->property("copy"));
    for (const double scale : {1.02, 1.04, 1.06, 1.04, 1.02, 1.0}) {
        button->setScale(scale);
        Step();
        EXPECT_EQ(ColorAt({25, 0}), Qt::red) << "the copy shows at each step";
    }
    EXPECT_EQ(copies->property("count").toInt(), 0);
    EXPECT_EQ(ColorAt({25, 0}), Qt::red);
    EXPECT_EQ(ColorAt({75, 0}), Qt::blue) << "the list cuts the copy";
}

TEST_F(SpaceAndTouch, ALiftedControlIsCopiedAgainOnlyWhenItChanges) {
    auto* button = Load<Button>(R"(Button { width: 100; height: 100; anchoredPosition: Qt.point(0, 0)
        Rectangle { objectName: "Face"; anchors.fill: parent; color: "red" } })");
    QQuickItem* dimmer = Load(R"(Rectangle { anchors.fill: parent; color: "blue" })");
    Scene::SetParent(dimmer, Stage::Current().Layer("Tutorial"));
    LayerLift::Lift(button, "Tutorial", 1, true);
    Skip(1);
    EXPECT_EQ(FramesDrawnOver(2), 0) << "a still copy asks for no frame";

    Find("Face")->setProperty("color", QColor(Qt::blue));
    Step();
    EXPECT_EQ(ColorAt({0, 0}), Qt::blue) << "the copy follows its control";
    Find("Face")->setProperty("color", QColor(Qt::red));
    Step();
    EXPECT_EQ(ColorAt({0, 0}), Qt::red);
    button->setScale(0.5);
    Step();
    EXPECT_EQ(ColorAt({40, 0}), Qt::blue);
    EXPECT_EQ(ColorAt({20, 0}), Qt::red);
}

// A sign on the cover that a tween or a clip grows from nothing has no area yet, and the window's edges hide nothing of
// it: it lies on the cover, not beneath it.
TEST_F(SpaceAndTouch, WhatGrowsFromNothingOnTheCoverIsNotTakenForCovered) {
    QQuickItem* cover = Load(R"(Rectangle { anchors.fill: parent; color: "blue"
        Rectangle { objectName: "Sign"; x: 100; y: 100; width: 40; height: 40; color: "red"; scale: 0 } })");
    QQuickItem* sign = cover->findChild<QQuickItem*>("Sign");
    Stage::Current().SetCover(cover);
    EXPECT_FALSE(Stage::Current().IsCovered(*sign));
    Tweens::Scale(sign, 1, 0.5f);
    Skip(1);
    EXPECT_EQ(sign->scale(), 1);
    Stage::Current().SetCover(nullptr);
}

// Beneath the cover a fade keeps its time and leaves its target alone: what it has reached shows once the cover goes,
// a loop in its phase and a fade that ended there at its end. A callback still comes on time. What moves or grows may
// come out from beneath a panel, so it waits only beneath a cover over the whole window.
TEST_F(SpaceAndTouch, TweensBeneathTheCoverDrawNothingAndShowWhereTheyHaveGotOnceItGoes) {
    QQuickItem* shown = Load(R"(Item { anchors.fill: parent
        Rectangle { objectName: "Lamp"; x: 100; y: 100; width: 20; height: 20; color: "red" }
        Rectangle { objectName: "Blinker"; x: 140; y: 100; width: 20; height: 20; color: "red"; opacity: 0 }
        Rectangle { objectName: "Card"; x: 300; y: 100; width: 50; height: 70; color: "red" }
        Rectangle { objectName: "Told"; x: 400; y: 100; width: 20; height: 20; color: "red" } })");
    QQuickItem* cover = Load(R"(Rectangle { x: 50; y: 50; width: 600; height: 400; color: "blue" })");
    const auto item = [shown](const char* name) { return shown->findChild<QQuickItem*>(name); };
    Stage::Current().SetCover(cover);
    // The same loop beneath the cover and on a twin that lies in no window, so draws nothing and is never covered.
    QQuickItem twin;
    twin.setSize({20, 20});
    for (QQuickItem* lamp : {item("Lamp"), &twin})
        Tweens::Fade(lamp, 0, 0.35f).SetEase(Ease::Linear).SetLoops(Tween::forever, LoopMode::Yoyo);
    Tweens::Scale(item("Card"), 2, 0.5f);
    bool isTold = false;
    Tweens::Fade(item("Told"), 0.5f, 0.5f).OnComplete([&] { isTold = true; });
    // A blink of its own: every 0.35 s the running fade is killed and the lamp fades the other way over 0.25 s.
    for (int blink = 0; blink < 4; ++blink) {
        Tweens::KillAll(item("Blinker"));
        Tweens::Fade(item("Blinker"), blink % 2 == 0 ? 1 : 0, 0.25f);
        Advance(0.35);
    }
    Tweens::Fade(item("Blinker"), 1, 0.25f);
    Skip(1);
    EXPECT_EQ(item("Lamp")->opacity(), 1) << "the loop draws beneath the cover";
    EXPECT_EQ(item("Card")->scale(), 2) << "beneath a panel, a card grows on";
    EXPECT_EQ(item("Blinker")->opacity(), 0) << "the blink draws beneath the cover";
    EXPECT_TRUE(isTold) << "a callback waits for the cover";
    EXPECT_EQ(item("Told")->opacity(), 0.5f);
    EXPECT_NE(twin.opacity(), 1) << "what is not covered moves on";
    EXPECT_EQ(FramesDrawnOver(2), 0);

    cover->setVisible(false);
    Step();
    EXPECT_NE(twin.opacity(), 1);
    EXPECT_NEAR(item("Lamp")->opacity(), twin.opacity(), 1e-3) << "the loop goes on in its phase";
    EXPECT_EQ(item("Blinker")->opacity(), 1);
    // What is set at once after a fade that ended beneath the cover is what stays.
    cover->setVisible(true);
    Tweens::Fade(item("Blinker"), 0, 0.25f);
    Skip(1);
    Tweens::Fade(item("Blinker"), 0.5f, 0);
    cover->setSize(shown->size());
    cover->setPosition({});
    Tweens::Scale(item("Card"), 1, 0.5f);
    Skip(1);
    EXPECT_EQ(item("Card")->scale(), 2) << "a card grows beneath a cover over the whole window";
    cover->setVisible(false);
    Step();
    EXPECT_EQ(item("Blinker")->opacity(), 0.5f);
    EXPECT_EQ(item("Card")->scale(), 1);
}

// Beneath a cover over the whole window a card's move, a sequence of steps with callbacks, leaves the card alone
// between its callbacks: each callback comes on time and sees every card where it has got, each step starts from
// where the one before ended, and a move killed there leaves the card where it had got.
TEST_F(SpaceAndTouch, ASequenceBeneathTheCoverDrawsOnlyForItsCallbacksAndEachSeesItsCardWhereItHasGot) {
    QQuickItem* shown = Load(R"(Item { anchors.fill: parent
        Rectangle { objectName: "Card"; width: 50; height: 70; color: "red" } })");
    QQuickItem* card = shown->findChild<QQuickItem*>("Card");
    QQuickItem* cover = Load(R"(Rectangle { anchors.fill: parent; color: "blue" })");
    Stage::Current().SetCover(cover);
    // The same moves on a twin that lies in no window, so is never covered.
    QQuickItem twin;
    twin.setSize(card->size());
    std::map<const QQuickItem*, QStringList> seen;
    const auto see = [&](QQuickItem* moved, const QString& when) {
        const QVector2D at = Scene::Position(moved);
        seen[moved].append(QString("%1 %2,%3 %4").arg(when).arg(at.x()).arg(at.y()).arg(moved->scale()));
    };
    const auto move = [&](QQuickItem* moved) {
        const Tween rise = Tweens::Sequence(moved).AppendInterval(0.3f).OnStart([&, moved] { see(moved, "rise"); });
        rise.Join(Tweens::Move(moved, {100, 50}, 0.3f)).Join(Tweens::Scale(moved, 2, 0.3f));
        rise.OnComplete([&, moved] { see(moved, "risen"); });
        return Tweens::Sequence(moved)
            .Append(rise)
            .AppendInterval(0.2f)
            .Append(Tweens::Move(moved, {200, 0}, 0.4f).SetEase(Ease::Linear))
            .AppendCallback([&, moved] { see(moved, "landed"); })
            .OnComplete([&, moved] { see(moved, "done"); });
    };
    for (QQuickItem* moved : {card, static_cast<QQuickItem*>(&twin)}) {
        Scene::SetPosition(moved, {0, 0});
        move(moved);
    }
    EXPECT_LE(FramesDrawnOver(1.2), 4) << "the card moves beneath the cover";
    EXPECT_EQ(seen[card], seen[&twin]);
    EXPECT_EQ(seen[card].size(), 4);
    EXPECT_EQ(Scene::Position(card), QVector2D(200, 0));
    EXPECT_EQ(card->scale(), 2);

    // Killed on its way, it stays where it had got.
    const Tween covered = Tweens::Sequence(card).Append(Tweens::Move(card, {0, 0}, 0.6f));
    const Tween seenMove = Tweens::Sequence(&twin).Append(Tweens::Move(&twin, {0, 0}, 0.6f));
    EXPECT_EQ(FramesDrawnOver(0.3), 0);
    covered.Kill();
    seenMove.Kill();
    EXPECT_EQ(Scene::Position(card), Scene::Position(&twin));
    EXPECT_NE(Scene::Position(card), QVector2D(200, 0));
    // Once the cover goes, a move on its way shows where it has got.
    move(card);
    move(&twin);
    Advance(0.45);
    cover->setVisible(false);
    Step();
    EXPECT_EQ(Scene::Position(card), Scene::Position(&twin));
    EXPECT_EQ(card->scale(), twin.scale());
    Skip(1);
    EXPECT_EQ(seen[card], seen[&twin]);
    EXPECT_EQ(Scene::Position(card), QVector2D(200, 0));
}

// A hidden item draws nothing, so what a tween sets on it waits until it shows: a seat's photo fading in beneath its
// blur asks for no frame.
TEST_F(SpaceAndTouch, ATweenOfAHiddenItemDrawsNothingAndShowsWhereItHasGotOnceItShows) {
    QQuickItem* holder = Load(R"(Item { anchors.fill: parent; visible: false
        Rectangle { objectName: "Photo"; width: 50; height: 50; color: "red"; opacity: 0 } })");
    QQuickItem* photo = holder->findChild<QQuickItem*>("Photo");
    Tweens::Fade(photo, 1, 0.7f);
    Tweens::Move(photo, {100, 0}, 0.7f);
    EXPECT_EQ(FramesDrawnOver(0.5), 0) << "the hidden photo fades and moves";
    EXPECT_EQ(photo->opacity(), 0);
    holder->setVisible(true);
    Step();
    EXPECT_GT(photo->opacity(), 0.9) << "it shows where its fade has got";
    Skip(1);
    EXPECT_EQ(photo->opacity(), 1);
    EXPECT_EQ(Scene::Position(photo), QVector2D(100, 0));
}

// A text beneath the cover waits for it to go; one beyond the window's edges, as a new row below a list's end, shows
// at once, since nothing but a change of cover would show it later.
TEST_F(SpaceAndTouch, ATextBeyondTheWindowShowsAtOnceAndOneBeneathTheCoverOnceItGoes) {
    QQuickItem* shown = Load(R"(Item { anchors.fill: parent
        BodyText { objectName: "Under"; x: 100; y: 100; text: "old" }
        BodyText { objectName: "Below"; x: 100; y: 900; text: "old" } })");
    QQuickItem* cover = Load(R"(Rectangle { anchors.fill: parent; color: "blue" })");
    Stage::Current().SetCover(cover);
    const auto drawn = [&](const char* name) {
        return shown->findChild<QQuickItem*>(name)->findChild<QQuickItem*>()->property("text").toString();
    };
    for (const char* name : {"Under", "Below"}) shown->findChild<Label*>(name)->SetText("new");
    Step();
    EXPECT_EQ(drawn("Under"), "old");
    EXPECT_EQ(drawn("Below"), "new");
    shown->findChild<QQuickItem*>("Below")->setY(200);
    Step();
    EXPECT_EQ(drawn("Below"), "new") << "scrolled into the window";
    Stage::Current().SetCover(nullptr);
    Step();
    EXPECT_EQ(drawn("Under"), "new");
}

// A cover that slides off a waiting text uncovers it while the covers stay the same: the text shows then.
TEST_F(SpaceAndTouch, AWaitingTextShowsOnceItsCoverSlidesOffIt) {
    auto* label = Load<Label>(R"(BodyText { x: 100; y: 100; text: "old" })");
    QQuickItem* cover = Load(R"(Rectangle { width: 400; height: 400; color: "blue" })");
    Stage::Current().SetCover(cover);
    const auto drawn = [&] { return label->findChild<QQuickItem*>()->property("text").toString(); };
    label->SetText("new");
    Step();
    EXPECT_EQ(drawn(), "old");
    cover->setX(600);
    Step();
    EXPECT_EQ(drawn(), "new");
    Stage::Current().SetCover(nullptr);
}

TEST_F(SpaceAndTouch, TheMouseShowsAPointingHandOnlyOverAUsableButton) {
    auto* button = Load<Button>(R"(Button { width: 100; height: 100; anchoredPosition: Qt.point(0, 0) })");
    float nudge = 0;
    const auto cursorAt = [&](QVector2D canvasPoint) {
        // Each move goes somewhere new, so that the window looks again at what lies beneath.
        nudge = nudge > 0 ? 0 : 1;
        const QPointF point = Stage::Current().CanvasToWindow(canvasPoint + QVector2D(nudge, 0));
        QMouseEvent move(QEvent::MouseMove, point, Window().mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&Window(), &move);
        return Window().cursor().shape();
    };
    EXPECT_EQ(cursorAt({0, 0}), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt({300, 0}), Qt::ArrowCursor);
    button->SetInteractable(false);
    EXPECT_EQ(cursorAt({0, 0}), Qt::ArrowCursor);
    button->SetInteractable(true);
    EXPECT_EQ(cursorAt({0, 0}), Qt::PointingHandCursor);
    Load(R"(SceneNode { anchors.fill: parent; touchable: true })");
    EXPECT_EQ(cursorAt({0, 0}), Qt::ArrowCursor) << "a dimmer hides the button";
}

TEST_F(SpaceAndTouch, ALongListScrollsWithAFewRows) {
    auto* list =
        Load<RecyclingList>(R"(ListPane { anchors.fill: parent; rowTemplate: BodyText { objectName: "row" } })");
    list->Setup<Label>(10'000, [](int index, Label& row) { row.SetText(QString("#%1").arg(index)); });
    Drag({0, -200}, {0, 200}, 1);
    EXPECT_FALSE(Texts().contains("#0"));
    list->ScrollTo(20'000);
    EXPECT_TRUE(Texts().contains("#9999"));
    EXPECT_LT(list->findChildren<Label*>("row").size(), 12);
}

TEST_F(SpaceAndTouch, TheUsualWheelScrollsARowSidewaysAndAColumnDown) {
    const auto scrolledBy = [this](const QString& pane) {
        auto* view = Load<ScrollView>(pane);
        const QPointF point = Stage::Current().CanvasToWindow({0, 0});
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(point, Window().mapToGlobal(point), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(&Window(), &wheel);
            Step();
        }
        Advance(1);
        const QPointF offset = view->Offset();
        view->Destroy();
        Step();
        return offset;
    };
    const QString cells = "Repeater { model: 20; Rectangle { width: 100; height: 100; color: \"red\" } }";
    const QPointF sideways =
        scrolledBy("ScrollPane { width: 400; height: 100; anchoredPosition: Qt.point(0, 0); horizontal: true; Row { " +
                   cells + " } }");
    EXPECT_GT(sideways.x(), 0);
    EXPECT_EQ(sideways.y(), 0);
    const QPointF down = scrolledBy(
        "ScrollPane { width: 100; height: 400; anchoredPosition: Qt.point(0, 0); Column { " + cells + " } }");
    EXPECT_EQ(down.x(), 0);
    EXPECT_GT(down.y(), 0);
}

TEST_F(SpaceAndTouch, AFieldTakesTypingUpToItsLimit) {
    auto* field = Load<InputField>(R"(TextField { objectName: "field"; anchors.centerIn: parent; characterLimit: 4 })");
    QStringList submitted;
    field->OnSubmit.AddListener(field, [&](const QString& text) { submitted.append(text); });
    Type("field", "çay😀");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(submitted, QStringList{"çay"});
}

}  // namespace
}  // namespace tessel
