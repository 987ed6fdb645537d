/*
 * Pins down when nodes, routines, tweens, clips and QML animations act, on a clock that the tests
 * move by hand. Nodes, routines and callbacks write to one shared list, which Story() returns
 * joined and leaves empty, so a check sees just what came since the last one. Activation hooks run
 * inside the call that causes them, while starts, frame hooks and the end of a destroyed node wait
 * for a Step or Advance.
 */
#include <QQmlProperty>

#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/animation/Tween.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

// Global, so that nodes created by QML and free routines can both write to it; the fixture clears
// it for each test.
QStringList story;

class Probe : public SceneNode {
protected:
    void OnCreated() override { Tell("created"); }
    void OnActivated() override { Tell("on"); }
    void OnStarted() override { Tell("started"); }
    void OnDeactivated() override { Tell("off"); }
    void OnDestroyed() override { Tell("destroyed"); }

private:
    void Tell(const QString& what) { story.append(objectName() + ' ' + what); }
};

/// Tells its start and each frame, and may act in a frame.
class Ticker : public Probe {
public:
    std::function<void()> inFrame;

protected:
    void OnFrame() override {
        story.append(objectName() + " frame");
        // The function is taken out before it runs, so it acts in one frame only, and it may
        // destroy its own node without destroying itself while it runs.
        if (inFrame) std::exchange(inFrame, {})();
    }
};

class OnlyOne : public SceneNode, public SingletonComponent<OnlyOne> {
    void OnInit() override { story.append(objectName() + " init"); }
};

class Lifecycles : public SceneTest {
protected:
    Lifecycles() {
        qmlRegisterType<Probe>("Tests", 1, 0, "Probe");
        qmlRegisterType<Ticker>("Tests", 1, 0, "Ticker");
        qmlRegisterType<OnlyOne>("Tests", 1, 0, "OnlyOne");
        story.clear();
    }

    static QString Story() { return std::exchange(story, {}).join(", "); }
};

TEST_F(Lifecycles, HooksRunParentFirstInsideTheCall) {
    auto* parent = Load<SceneNode>(R"(import Tests
        Probe { objectName: "a"; visible: false
            Item { Probe { objectName: "b" } }
            Probe { objectName: "c"; visible: false } })");
    // The hidden root keeps all three from activating, yet they are created, also b, whose parent
    // is a plain Item.
    EXPECT_EQ(Story(), "a created, b created, c created");
    // This asks for the node's own flag: b is on although its ancestor is hidden.
    EXPECT_TRUE(Scene::IsActiveSelf(Scene::FindByName(parent, "b")));
    EXPECT_FALSE(Scene::IsActiveSelf(Scene::FindByName(parent, "c")));

    parent->SetActive(true);
    // c stays out because its own flag is still off.
    EXPECT_EQ(Story(), "a on, b on");
    Advance(0.1);
    EXPECT_EQ(Story(), "a started, b started");

    // The QPointer turns null when the node is deleted, which shows that Destroy switches it off
    // at once but deletes it only in the next step.
    const QPointer<SceneNode> doomed = parent;
    parent->Destroy();
    EXPECT_EQ(Story(), "a off, b off");
    ASSERT_TRUE(doomed);
    Step();
    // c was never active, so it is destroyed without an "off" or a "started".
    EXPECT_EQ(Story(), "a destroyed, b destroyed, c destroyed");
    EXPECT_FALSE(doomed);
}

// A frame calls only the nodes that have a per-frame hook, and starts only those that came since the last one.
TEST_F(Lifecycles, FramesReachTheNodesThatComeGoAndComeBackBetweenThem) {
    auto* parent = Load<SceneNode>(R"(import Tests
        SceneNode {
            Ticker { objectName: "a" }
            Probe { objectName: "b" }
            Ticker { objectName: "c"; visible: false }
            Ticker { objectName: "d"; visible: false } })");
    const auto node = [parent](const char* name) { return static_cast<Ticker*>(Scene::FindByName(parent, name)); };
    // Drops what loading told, so that the next check begins with the first frame.
    Story();
    Step();
    EXPECT_EQ(Story(), "a started, b started, a frame");

    // Nodes that come during a frame start in the next, also when others left the list between the two.
    node("a")->inFrame = [&] {
        // b leaves the list and c and d join it while the frame is running; d joins twice but must
        // start once.
        node("b")->SetActive(false);
        node("c")->SetActive(true);
        node("d")->SetActive(true);
        node("d")->SetActive(false);
        node("d")->SetActive(true);
    };
    Step();
    EXPECT_EQ(Story(), "a frame, b off, c on, d on, d off, d on");
    Step();
    // All starts come before the first frame hook, so c and d are started before a's frame.
    EXPECT_EQ(Story(), "c started, d started, a frame, c frame, d frame");

    // A node that leaves and comes back within one frame is called once, in its new place, and never starts again.
    node("c")->inFrame = [&] {
        node("a")->SetActive(false);
        node("a")->SetActive(true);
    };
    Step();
    // a had its frame before it left, so its new place behind d brings no second call until the
    // next step.
    EXPECT_EQ(Story(), "a frame, c frame, a off, a on, d frame");
    Step();
    EXPECT_EQ(Story(), "c frame, d frame, a frame");

    node("d")->inFrame = [&] { node("d")->Destroy(); };
    Step();
    Step();
    // d is switched off within its own frame but destroyed after the others had theirs, so a is
    // not skipped.
    EXPECT_EQ(Story(), "c frame, d frame, d off, a frame, d destroyed, c frame, a frame");
}

TEST_F(Lifecycles, ASecondSingletonRemovesItself) {
    QQuickItem* first = Load(R"(import Tests; OnlyOne { objectName: "first" })");
    const QPointer<QQuickItem> second = Load(R"(import Tests; OnlyOne { objectName: "second" })");
    Step();
    // The second one is turned away before its OnInit, and the step then deletes it.
    EXPECT_EQ(Story(), "first init");
    EXPECT_EQ(OnlyOne::Instance(), first);
    EXPECT_FALSE(second);
    Scene::Destroy(first);
    Step();
    // Destroying the holder also clears the instance, so no dangling pointer stays behind.
    EXPECT_EQ(OnlyOne::Instance(), nullptr);
}

TEST_F(Lifecycles, ATemplateThatForgetsAReferenceFailsToLoad) {
    EXPECT_THROW(Load("InputField {}"), Error);
}

// The name is taken by value: the routine outlives the call that starts it, and a reference to a
// temporary would dangle after the first wait.
Routine Count(QString name, int times) {
    for (int i = 0; i < times; ++i) {
        story.append(name + QString::number(i));
        co_await WaitSeconds(1);
    }
}

Routine CountThenStop(SceneNode* host) {
    co_await Count("inner", 2);
    // This stops the routine that is running it. The code goes on to the next co_await and is not
    // resumed from there.
    host->StopAllCoroutines();
    story.append("runs on to its wait");
    co_await NextFrame();
    story.append("never");
}

TEST_F(Lifecycles, RoutinesStartAtOnceNestAndStopFromInside) {
    auto* host = Load<SceneNode>("SceneNode {}");
    const RoutineHandle routine = host->StartCoroutine(CountThenStop(host));
    // The routine runs inside StartCoroutine up to its first wait, through the nested one.
    EXPECT_EQ(Story(), "inner0");
    Advance(0.9);
    EXPECT_EQ(Story(), "");
    // The clock goes from 0.9 to 3.9 s: "inner1" comes at 1 s, and the inner routine ends at 2 s
    // and hands back to the outer one.
    Advance(3);
    EXPECT_EQ(Story(), "inner1, runs on to its wait");
    EXPECT_FALSE(routine.IsRunning());

    host->StartCoroutine(Count("ended", 9));
    // Switching the host off ends its routine for good, and a routine started while it is off does
    // not even reach its first line. Switching it on again revives neither.
    host->SetActive(false);
    host->StartCoroutine(Count("refused", 9));
    host->SetActive(true);
    Advance(3);
    EXPECT_EQ(Story(), "ended0");
}

TEST_F(Lifecycles, TweensAreKilledInPlaceCompletedAtOnceAndDieWithTheirTarget) {
    auto* node = Load<SceneNode>("SceneNode { anchoredPosition: Qt.point(0, 0) }");
    // Each call builds a new sequence: a move of 1 s, the "half" callback, then a second move with
    // a fade beside it.
    const auto start = [node] {
        return Tweens::Sequence(node)
            .Append(Tweens::Move(node, {100, 0}, 1).SetEase(Ease::Linear))
            .AppendCallback([] { story.append("half"); })
            .Append(Tweens::MoveY(node, 50, 1))
            .Join(Tweens::Fade(node, 0, 0.5f))
            .OnComplete([] { story.append("done"); });
    };

    const Tween killed = start();
    Advance(0.5);
    killed.Kill();
    Advance(3);
    // Half of the linear 1 s move to 100 gives 50. Kill leaves the node there and runs no
    // callback.
    EXPECT_NEAR(node->Position().x(), 50, 0.01);
    EXPECT_EQ(Story(), "");

    // Complete jumps to the end values but still runs the callbacks on the way, in their order.
    start().Complete();
    EXPECT_EQ(node->Position(), QVector2D(100, 50));
    EXPECT_EQ(node->Alpha(), 0);
    EXPECT_EQ(Story(), "half, done");

    start();
    node->Destroy();
    Advance(3);
    EXPECT_EQ(Story(), "");
}

TEST_F(Lifecycles, ClipsSeekRunBackwardAndRaiseCues) {
    auto* animator = Load<ClipAnimator>(R"(ClipAnimator { id: self
        Clip { name: "Idle" }
        Clip { name: "Open"; trigger: "open"; seconds: 1; next: "Idle"
            Track { target: self; name: "width"; values: [0, 100]; ease: "Linear" }
            Cue { name: "Middle"; at: 0.5 } } })");
    animator->OnCue.AddListener(animator, [](const QString& cue) { story.append(cue); });
    animator->SetTrigger("open");
    // Goes past the clip's 1 s, so its cue at 0.5 has come and "Idle" has followed, with the width
    // left at its end value.
    Advance(1.1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->width(), 100);
    EXPECT_EQ(Story(), "Middle");

    animator->SetSpeed(-1);
    // Starting at 0.4 and running back for 0.2 s ends at 0.2, so the width is 20. The cue at 0.5
    // lies behind the start and is not raised.
    animator->Play("Open", 0.4f);
    Advance(0.2);
    EXPECT_NEAR(animator->width(), 20, 0.01);
    EXPECT_EQ(Story(), "");
}

// A frame loop that steps at 60 a second moves a clip of 30 frames at every other step, by the time of both, and one
// that steps at 30 at every step; its cues and its loop keep the clip's own time.
TEST_F(Lifecycles, AClipOfItsOwnRateMovesAtThatRateWhateverTheFrameLoopsRate) {
    auto* animator = Load<ClipAnimator>(R"(ClipAnimator { id: self
        Clip { name: "Turn"; seconds: 1; loop: true; framesPerSecond: 30
            Track { target: self; name: "width"; values: [0, 300]; ease: "Linear" }
            Cue { name: "Half"; at: 0.5 } } })");
    animator->OnCue.AddListener(animator, [](const QString& cue) { story.append(cue); });
    animator->Play("Turn");
    const auto movesOver = [&](int steps, double step) {
        int moves = 0;
        for (; steps > 0; --steps) {
            const double before = animator->width();
            Step(step);
            // Counts the steps that changed the width; a step between two of the clip's own frames
            // adds 0.
            moves += animator->width() != before;
        }
        return moves;
    };
    // 40 steps of 1/60 s last 0.67 s, which holds 20 of the clip's frames and brings the width to
    // 200.
    EXPECT_EQ(movesOver(40, 1.0 / 60), 20);
    EXPECT_NEAR(animator->width(), 300 * 40.0 / 60, 0.01);
    EXPECT_EQ(Story(), "Half");
    EXPECT_EQ(movesOver(15, 1.0 / 30), 15);
    // The clip's time is now 0.67 + 0.5 = 1.17 s, which is 0.17 s into the second round, so the
    // width is 50.
    EXPECT_NEAR(animator->width(), 300 * (40.0 / 60 + 15.0 / 30 - 1), 0.01) << "the loop comes round on time";
}

TEST_F(Lifecycles, AClipThatLoopsDrawsTheComposedItemThatItScalesFlatUntilAnotherComes) {
    QQuickItem* root = Load(R"(Item { width: 300; height: 200
        Rectangle { id: face; objectName: "face"; x: 10; y: 10; width: 100; height: 40; radius: 8; Text { text: "Play" } }
        Rectangle { id: plain; objectName: "plain"; width: 10; height: 10 }
        ClipAnimator { objectName: "pulse"
            Clip { name: "stop"; Track { target: face; name: "scale"; values: [1] } }
            Clip { name: "once"; seconds: 1; Track { target: face; name: "scale"; values: [1, 1.2, 1] } }
            Clip { name: "start"; seconds: 1; loop: true
                Track { target: face; name: "scale"; values: [1, 1.2, 1] }
                Track { target: plain; name: "rotation"; values: [0, 360] } } } })");
    auto* pulse = root->findChild<ClipAnimator*>("pulse");
    auto* face = root->findChild<QQuickItem*>("face");
    auto* plain = root->findChild<QQuickItem*>("plain");
    // layer.enabled is a grouped property, which QObject::property() does not reach by this path.
    const auto isFlat = [](QQuickItem* item) { return QQmlProperty(item, "layer.enabled").read().toBool(); };
    pulse->SetTrigger("once");
    Advance(0.5);
    EXPECT_FALSE(isFlat(face)) << "a clip that ends draws as it goes";

    pulse->SetTrigger("start");
    Advance(0.5);
    EXPECT_TRUE(isFlat(face));
    EXPECT_FALSE(isFlat(plain)) << "an item of no parts is one picture already";
    // Sharp at its largest: the window's pixels of its place, times the largest scale.
    const double pixels = face->parentItem()->mapRectToScene({0, 0, 100, 40}).width() * 1.2;
    EXPECT_GE(QQmlProperty(face, "layer.textureSize").read().toSize().width(), std::floor(pixels));
    EXPECT_LT(face->opacity(), 1) << "the software backend would take the picture for opaque";

    pulse->SetTrigger("stop");
    Advance(0.1);
    // A clip without a loop has taken over the face, so the layer and the lowered opacity must
    // both be undone.
    EXPECT_FALSE(isFlat(face));
    EXPECT_EQ(face->opacity(), 1);
    EXPECT_EQ(face->scale(), 1);
}

TEST_F(Lifecycles, QmlAnimationsRunOnTheVirtualClock) {
    // Time that passes before the item exists must not count: 5 of the 10 s after loading give 50,
    // while counting from the clock's start would give 100.
    Advance(5);
    const QQuickItem* item = Load("Item { NumberAnimation on x { from: 0; to: 100; duration: 10000 } }");
    Advance(5);
    EXPECT_NEAR(item->x(), 50, 1);
}

}  // namespace
}  // namespace tessel
