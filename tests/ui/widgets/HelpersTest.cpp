/*
 * Checks small helpers one by one: timers, lazy lists, tooltips, tickers, the keyboard, remembered
 * hints, ambient effects, and items that follow a size, a game or a toggle. The tests load QML,
 * advance the clock by hand and compare with values worked out from the durations and sizes given
 * in that QML. Timed checks look shortly before or after the moment of a change, or allow a small
 * tolerance, because time passes in frames. Listeners often write to variables of the test itself,
 * which must last as long as the listeners may be called.
 */
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Preferences.h"
#include "ui/animation/AnimationHelper.h"
#include "ui/animation/CustomAnimController.h"
#include "ui/animation/LerpAnimation.h"
#include "ui/badges/NewFeatureTag.h"
#include "ui/badges/UIBadge.h"
#include "ui/buttons/ActionButton.h"
#include "ui/buttons/CustomButton.h"
#include "ui/dropdown/UIDropDown.h"
#include "ui/effects/ParticleControls.h"
#include "ui/effects/RandomObjects.h"
#include "ui/effects/ScreenCapture.h"
#include "ui/interaction/TouchExpectedItem.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/layout/ScreenEdges.h"
#include "ui/lists/PerformedItemList.h"
#include "ui/rotator/InfoRotator.h"
#include "ui/states/UIColorGroup.h"
#include "ui/states/UIImageGroup.h"
#include "ui/timers/BaseOfImageTimer.h"
#include "ui/tooltip/UITooltip.h"
#include "ui/utils/FixedSizedQueue.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

using testing::ElementsAre;
using HelpersTest = WidgetTest;

TEST_F(HelpersTest, ImageTimersKeepTheirLooksInStepWithTheCountdown) {
    auto* ring = Load<Picture>(
        "Picture { BodyText { objectName: 'Left' } ClipAnimator { objectName: 'Clips'; Clip { name: 'anTimer'; "
        "seconds: 1 } } }");
    auto* clips = Named<ClipAnimator>("Clips");
    // Counts down 10,000 ms. After 7.5 s a quarter is left, so the ring is filled to 0.25, and the
    // 2.5 s remaining read as 3.
    FillerTimer filler(10000, 0, {}, {}, ring, nullptr, Named<Label>("Left"));
    ImageTimer scrubber(0, 0, {}, {}, clips, ring, nullptr, "anTimer");
    filler.Start();
    // Starts with 15 s left of 30, so the clip begins halfway. After 7.5 s more, 7.5 of 30 are
    // left and the clip stands at 1 - 7.5 / 30 = 0.75.
    scrubber.Start(15000, 30000);
    Advance(7.5);
    EXPECT_NEAR(ring->fillAmount, 0.25, 0.01);
    EXPECT_EQ(TextOf("Left"), "3");
    EXPECT_NEAR(clips->NormalizedTime(), 0.75, 0.01);

    scrubber.Stop();
    scrubber.Start(500);
    scrubber.Stop();
    Advance(1);
    EXPECT_FALSE(ring->IsActiveSelf());
    // Running out is not stopping: 0.6 s into a countdown of 500 ms the timer still runs and its
    // ring still shows, whereas Stop above hid the ring.
    scrubber.Start(500);
    Advance(0.6);
    EXPECT_TRUE(ring->IsActiveSelf() && scrubber.IsRunning());
}

// Stands in for a screen that owns a list's rows. ItemCount is fixed at 12 and GetItem does not
// check its index, so rows must hold twelve items before the list is shown.
struct Rows : IItemListHandler {
    int ItemCount() const override { return 12; }
    QQuickItem* GetItem(int index) override { return rows[index]; }
    void LoadItem() override { ++loads; }

    QList<QQuickItem*> rows;
    int loads = 0;
};

TEST_F(HelpersTest, ALazyListAddsAPageAtEachEndAndThenAsksForMore) {
    auto* list = Load<PerformedItemList>("PerformedItemListPrefab { width: 300; height: 300 }");
    EXPECT_THROW(list->Show(), Error);
    Rows owner;
    while (owner.rows.size() < owner.ItemCount()) owner.rows.append(Load("Item { width: 300; height: 100 }"));
    list->SetHandler(&owner);
    list->Show();
    // The list adds five rows at a time: 5, 10, then the 2 that remain of 12. Position 0 scrolls
    // to the end, which calls for the next rows; LoadItem is called only once the end is reached
    // with all twelve in place.
    for (const int shown : {5, 10, 12}) {
        Advance(0.2);
        EXPECT_EQ(list->Items().size(), shown);
        EXPECT_EQ(owner.loads, 0);
        list->ScrollRect()->SetVerticalPosition(0);
    }
    EXPECT_EQ(owner.loads, 1);
    // The handler lives on this function's stack and the list does not, so the list is cleared
    // while its handler still exists.
    list->DeactivateAndClear();
}

TEST_F(HelpersTest, ATooltipShowsItselfTwiceAndHidesInTimeOrAtATouch) {
    auto* tip = Load<UITooltip>(
        "UITooltipPrefab { id: tip; AutoShowUITooltip { tooltip: tip; tooltipKey: 'tip'; showCount: 2 } }");
    Advance(2);
    // Show starts the time anew. The tooltip is still on 2.8 s later and gone at 3.2 s, whatever
    // part of its time had passed before.
    tip->Show({}, false, true);
    Advance(2.8);
    EXPECT_TRUE(tip->IsOn());
    Advance(0.4);
    EXPECT_FALSE(tip->IsOn());
    // Loading used up the first of the two automatic shows, so the first reactivation shows the
    // tooltip once more and the second does not. The Show call above does not count towards the
    // two.
    for (const bool showsAgain : {true, false}) {
        tip->SetActive(false);
        tip->SetActive(true);
        Advance(0.2);
        EXPECT_EQ(tip->IsOn(), showsAgain);
        TapAt({0, 0});
        EXPECT_FALSE(tip->IsOn());
    }
}

TEST_F(HelpersTest, TheTickerPassesOverHiddenLinesAndRestsOnASingleOne) {
    auto* rotator = Load<InfoRotator>(R"(InfoRotatorPrefab { width: 200; height: 30
        items: [RotatorItem { item: a; showTimeMs: 1000 }, RotatorItem { item: b; showTimeMs: 1000 }, RotatorItem { item: c; showTimeMs: 1000 }]
        BodyText { id: a; objectName: "A"; text: "a"; height: 30 }
        BodyText { id: b; text: "b"; height: 30; visible: false }
        BodyText { id: c; objectName: "C"; text: "c"; height: 30 }
    })");
    // The line that comes stands in its place within the frame of the turn, without waiting for the window's polish:
    // places given while a frame is drawn would ask for one more frame, which would draw nothing.
    double comingLineAt = -1;
    rotator->OnChange.AddListener(this, [&](QQuickItem* line) { comingLineAt = line->mapToItem(rotator, {0, 0}).y(); });
    // A leaves after its 1000 ms. B is hidden and gets no turn of its own, so at 1.6 s C is the
    // current line.
    Advance(1.6);
    EXPECT_EQ(rotator->CurrentItem()->Item(), Find("C"));
    EXPECT_EQ(comingLineAt, 0);
    EXPECT_EQ(Find("C")->mapToItem(rotator, {0, 0}).y(), 0);
    // The first listener goes before A is hidden and the failing one comes after, so a turn that
    // hiding A might cause is not counted, only turns made while C is alone.
    rotator->OnChange.RemoveListeners(this);
    Scene::SetActive(Find("A"), false);
    rotator->OnChange.AddListener(this, [] { ADD_FAILURE() << "A single line turned"; });
    Advance(3);
    EXPECT_EQ(Load<InfoRotator>("InfoRotatorPrefab {}")->CurrentItem(), nullptr);
}

TEST_F(HelpersTest, TheKeyboardCutsTheTextAndCancelsWithNone) {
    QStringList answers;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The callback runs for both keys: Return hands over the text cut to four characters,
        // Escape an empty string. Waiting until the field is gone keeps the second round from
        // typing into the first one's field.
        Keyboard::Show(
            Stage::Current().Canvas(), [&](const QString& text) { answers.append(text); }, 4, "Name");
        Type("KeyboardField", "abcdefg");
        PressKey(key);
        WaitUntilGone("KeyboardField");
    }
    EXPECT_THAT(answers, ElementsAre("abcd", ""));
}

TEST_F(HelpersTest, SwitchesRefuseStatesThatTheyLack) {
    auto* icon = Load<Picture>(R"(Icon { id: icon
        UIColorGroup { colors: ["red", Theme.brass]; graphics: [icon] }
        UIImageGroup { UIImageElement { image: icon; graphic: ["icons/lock", "icons/unlock"] } }
    })");
    auto* colours = icon->findChild<UIColorGroup*>();
    auto* images = icon->findChild<UIImageGroup*>();
    colours->SetState(1);
    images->SetState(1);
    // Two entries allow the states 0 and 1. A refused state throws and changes nothing, so the
    // looks of state 1 are still there below.
    EXPECT_THROW(colours->SetState(2), Error);
    EXPECT_THROW(images->SetState(-1), Error);
    EXPECT_EQ(icon->color, QColor("#E3B550"));
    EXPECT_EQ(icon->ShownSprite().Name(), "icons/unlock");

    FixedSizedQueue<int> newest(3);
    for (const int item : {1, 2, 3, 4}) newest.Enqueue(item);
    EXPECT_THAT(std::vector(newest.begin(), newest.end()), ElementsAre(2, 3, 4));
}

TEST_F(HelpersTest, WhatIsShownOnceIsRememberedOnTheDevice) {
    const QString screen = R"(SceneNode { NewFeatureTagPrefab { newFeatureTags: ["VOICE_CHAT"] }
        BaseOfPopover { id: hint; objectName: "Hint"; visible: false } AutoShowItem { item: hint; playerPrefsKey: "hint" } })";
    auto* first = Load<SceneNode>(screen);
    EXPECT_TRUE(IsShown("NewTag") && IsShown("Hint"));
    NewFeatureTag::SetNotNew(NewFeatureTag::NEW_FEATURES::VOICE_CHAT);
    EXPECT_FALSE(IsShown("NewTag"));
    EXPECT_EQ(Preferences::GetString("new_tags"), "6");
    // The same QML is loaded a second time after the first screen is destroyed, so what stays
    // hidden now was remembered outside the screen.
    first->Destroy();
    Load(screen);
    EXPECT_FALSE(IsShown("NewTag") || IsShown("Hint"));
}

TEST_F(HelpersTest, ControlsTakeOnTheBehaviourAttachedToThem) {
    Load(R"(Column {
        SwitchToggle { id: voice; objectName: "Voice"; SoundInteractable { sound: "BUBBLE" } }
        TextButton { id: copy; objectName: "Copy"; text: "ID: 4711"; AnalyticButtonInfo { buttonType: "copy" } }
        TextButton { id: go; objectName: "Go" }
        CopyClipboardItem { button: copy; copyItem: copy.label; filter: "\\d+" }
        CustomButton { objectName: "Custom"; button: copy; isClickableOnDisable: true }
        ActionButton { objectName: "Action"; button: go }
        TouchExpectedItem { objectName: "Outside"; touchExpectedObjects: [voice] }
    })");
    int strayTouches = 0;
    Named<TouchExpectedItem>("Outside")->unexpectedTouchEvent.AddListener(this, [&] { ++strayTouches; });
    // Three taps flip the switch there, back and there again. Two sounds mean that it sounds in
    // one direction only, at the first and third tap.
    for (int taps = 0; taps < 3; ++taps) Tap("Voice");
    EXPECT_THAT(Heard(), ElementsAre("bubble", "bubble"));

    // The button still reacts to a tap because isClickableOnDisable is set. The filter keeps the
    // digits of "ID: 4711", and this tap is the one stray touch, since those on Voice were
    // expected.
    Named<CustomButton>("Custom")->SetInteractable(false);
    Tap("Copy");
    EXPECT_EQ(Device::ClipboardText(), "4711");
    EXPECT_EQ(strayTouches, 1);
    EXPECT_FALSE(IsShown("Go"));
    Named<ActionButton>("Action")->SetActionAsJson("{}");
    EXPECT_TRUE(IsShown("Go"));
}

TEST_F(HelpersTest, FlightsLeaveInTurnAndEndWithTheirController) {
    auto* flights = Load<CustomAnimController>(R"(CustomAnimController { id: root; anchors.fill: parent
        itemTemplate: Icon { objectName: "Chip" } loadTarget: root; pathObjects: [from, to]; itemCount: 3; timeFrequence: 0.2; moveDuration: 1
        Item { id: from } Item { id: to; x: 400; y: 300 }
    })");
    flights->ShowAnim();
    // Chips leave at 0, 0.2 and 0.4 s and fly for 1 s each. At 0.3 s two are out; at 1.1 s the
    // first has arrived and gone, and the other two are still on their way.
    Advance(0.3);
    EXPECT_EQ(FindAll("Chip").size(), 2);
    Advance(0.8);
    EXPECT_EQ(FindAll("Chip").size(), 2);
    flights->SetActive(false);
    flights->SetActive(true);
    EXPECT_FALSE(IsShown("Chip"));
}

TEST_F(HelpersTest, OneOffAnimationsReportTheirEndOnce) {
    auto* helper = Load<AnimationHelper>(R"(AnimationHelper { Item { objectName: "Burst"; visible: false
        ClipAnimator { objectName: "Clips"; Clip { name: "Idle" } Clip { name: "Pop"; seconds: 1; next: "Idle" } } } })");
    auto* lerp = Load<LerpAnimation>("LerpAnimation {}");
    int arrivals = 0;
    helper->PlayOnceAnim(Named<ClipAnimator>("Clips"), "Pop");
    // The way of 4 units takes 2 s, so after 0.9 s it stands at 1.8. The later wait goes well past
    // the arrival, which would show a second call.
    lerp->TargetPoint({0, 0}, {4, 0}, 2, true, [&] { ++arrivals; });
    Advance(0.9);
    EXPECT_TRUE(IsShown("Burst"));
    EXPECT_NEAR(Scene::WorldPosition(lerp).x(), 1.8, 0.1);
    Advance(2);
    EXPECT_FALSE(IsShown("Burst"));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(HelpersTest, AmbientEffectsRunByThemselves) {
    Load(R"(Item { id: root; anchors.fill: parent
        CreateRandomObject { createPositionTransform: root; randomCreateIntervals: [1, 1]; maxMinSpeeds: [2, 3]
            randomObjectTemplate: RandomMove { moveableXPos: [2, 4]; moveableYPos: [-1, 1] } }
        ShineLights { stars: [a, b]; starShowInterval: [1, 1]; ShineStar { id: a } ShineStar { id: b } }
        UVAnimControls { objectName: "Clouds"; textureUVChangeAmount: 0.5 }
    })");
    QList<ClipAnimator*> shines;
    for (ClipAnimator* star : All<ClipAnimator>()) {
        star->OnStateExit.AddListener(this, [&shines, star](const QString& left) {
            if (left == "Idle") shines.append(star);
        });
    }
    // Six objects are there from the start. Intervals of [1, 1] leave nothing to chance, so 3.5 s
    // add exactly three more.
    EXPECT_EQ(All<RandomMove>().size(), 6);
    Advance(3.5);
    EXPECT_EQ(All<RandomMove>().size(), 9);
    EXPECT_GT(Scene::WorldPosition(All<RandomMove>().first()).x(), 1.8);
    ASSERT_EQ(shines.size(), 3);
    // With two stars, the same one never shines twice running, so the third shine is the first
    // star's again.
    EXPECT_TRUE(shines[0] != shines[1] && shines[0] == shines[2]);
    // 0.5 a second for 3.5 s makes 1.75, and the offset keeps only the fraction, 0.75.
    EXPECT_NEAR(Named<Picture>("Clouds")->tileOffset.x(), 0.75, 0.05);

    QImage capture;
    ScreenCapture::Capture(this, [&](const QByteArray& png) { capture.loadFromData(png, "PNG"); });
    Advance(0.1);
    EXPECT_EQ(capture.size(), Window().size());
}

TEST_F(HelpersTest, ObjectsFollowTheGameTheScreenTheHourAndAToggle) {
    Load(R"(Item {
        Item { id: okey; objectName: "Okey" } Item { id: cards; objectName: "Cards"; visible: false }
        UIUpdaterByMainGame { statesByGame: [StateByMainGame { gameObject: okey; supportedGameTypes: ["OKEY"] },
                                             StateByMainGame { gameObject: cards; supportedGameTypes: ["PISTI", "BATAK"] }] }
        UIStateLinker { objects: UIConfigsByGameType { gameType: "OKEY_101"; gameObject: okey } }
        Item { id: sparks; objectName: "Sparks" }
        ParticleActivaterByMenu { activatedMenu: "Store"; gos: [sparks] }
        Item { id: allDay; objectName: "AllDay"; visible: false }
        UIUpdaterByTime { statesByTime: StateElementByTime { hour: 23; minute: 59; state: allDay } }
        UIUpdaterByTime {}
        SwitchToggle { id: choice; objectName: "Choice"; Item { id: ground; objectName: "Ground" } }
        Item { id: knob; objectName: "Knob" } Item { id: left } Item { id: right; x: 40 }
        UISpriteToggle { toggle: choice; background: ground }
        ToggleDynamicIconHolder { toggle: choice; icon: knob; onPosition: right; offPosition: left }
    })");
    // The test's main game is one of those listed for Cards, and not OKEY, so the two swap the
    // visibility they were loaded with.
    EXPECT_TRUE(IsShown("Cards") && !IsShown("Okey"));
    EXPECT_TRUE(IsShown("AllDay") && !IsShown("Sparks") && IsShown("Ground"));
    Tap("Choice");
    EXPECT_FALSE(IsShown("Ground"));
    EXPECT_NEAR(Named("Knob")->x(), 40, 0.01);
}

TEST_F(HelpersTest, PausedParticlesHangInTheAir) {
    auto* trigger = Load<ParticleTrigger>(R"(ParticleTrigger { particleSystem: confetti
        ParticleEmitter { id: confetti; sprites: ["effects/confetti"]; burst: 3 } })");
    trigger->PlayParticle();
    trigger->PauseParticle();
    // Two seconds are longer than a particle lives, as the second wait shows. All three are still
    // there after the first one, so a paused particle does not age.
    Advance(2);
    trigger->PlayParticle();
    EXPECT_EQ(All<Picture>().size(), 3);
    Advance(2);
    EXPECT_TRUE(All<Picture>().isEmpty());
}

TEST_F(HelpersTest, FittersAndSwitchesFollowWhatTheyAreGiven) {
    Load(R"(Item { id: root; width: 300; height: 100
        UIContentSizeFitter { objectName: "Scaled"; parentOfContent: root; multiplier: Qt.point(1, 0.5); offset: Qt.point(20, 0) }
        UITextImageFitter { width: 200; height: 20; imageComp: bubble; offset: Qt.size(30, 20); minSize: Qt.size(80, 60) }
        Item { id: bubble; objectName: "Bubble" }
        FitRect { objectName: "Copied"; fit: root; fitTime: "OnActivated" }
        UIScreenOverflowLimiter { objectName: "Limited"; x: -30; width: 100; height: 10 }
        Item { id: online; objectName: "Online" } Item { id: tutorial; objectName: "Lesson" } Item { id: other; objectName: "Other" }
        SetActiveByGameStatus { items: [ItemByGameStatus { go: online; statuses: ["TUTORIAL"]; state: false },
                                        ItemByGameStatus { go: tutorial; statuses: ["TUTORIAL"] }] }
        SetActiveByPlatform { items: ItemByPlatform { go: other; platforms: ["ios"] } }
    })");
    Step();
    // Scaled is 300 * 1 + 20 by 100 * 0.5 + 0. Bubble is 200 + 30 by 20 + 20, and its height of 40
    // is raised to the minimum of 60.
    EXPECT_EQ(Named("Scaled")->size(), QSizeF(320, 50));
    EXPECT_EQ(Named("Bubble")->size(), QSizeF(230, 60));
    EXPECT_EQ(Named("Copied")->size(), QSizeF(300, 0));
    EXPECT_GE(Named("Limited")->x(), -0.01);
    // The game is not in TUTORIAL here. An entry with state false hides its item during the listed
    // statuses, so Online shows now, while Lesson would need the tutorial and Other needs ios.
    EXPECT_TRUE(IsShown("Online") && !IsShown("Lesson") && !IsShown("Other"));

    Resize({2400, 1080});
    // A notch on the left shifts to the right, one on the right shifts back by as much, and equal
    // notches on both sides cancel out.
    const std::pair<QMarginsF, float> notches[] = {
        {{100, 0, 0, 0}, 23.96f}, {{0, 0, 100, 0}, -23.96f}, {{100, 0, 100, 0}, 0}};
    for (const auto& [notch, shift] : notches) {
        Stage::Current().SetNotch(notch);
        EXPECT_NEAR(SafeArea::GetUnsymmetricalNotchScreenOffset({0, 0}).x(), shift, 0.01);
    }
}

}  // namespace

}  // namespace tessel
