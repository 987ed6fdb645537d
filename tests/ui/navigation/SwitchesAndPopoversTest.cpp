/*
 * Checks the helpers that decide which items are shown or can be used: switches by slot or by enum
 * member, a switch that waits for an answer, a popover group, a button that locks its set, and the
 * creation of items in slices. Apart from the last, the tests load a piece of QML, act on it and
 * read the result through Shown.
 */
#include "support/SceneTest.h"
#include "ui/popovers/AsyncTemplateInstantiate.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/popovers/ButtonActionUpdater.h"
#include "ui/states/StateBy.h"

namespace tessel {
namespace {

NAMED_ENUM(Look, A, B, C);

class Switches : public SceneTest {
protected:
    // The names come in the fixed order a, b, c, whatever order the items were shown in.
    QString Shown() const {
        QString names;
        for (const char* name : {"a", "b", "c"}) names += IsShown(name) ? name : "";
        return names;
    }
};

TEST_F(Switches, ShowOneSlotOrTheGroupsOfOneMember) {
    const QQuickItem* root = Load(R"(Item {
        Item { id: a; objectName: "a" } Item { id: b; objectName: "b" } Item { id: c; objectName: "c" }
        UIUpdaterByState { states: [a, null, a, b, c] }
        StateBy { ItemsBy { state: "C"; items: [a, b] } ItemsBy { state: "A"; items: [b] } ItemsBy { state: "A"; items: c } } })");
    auto* bySlot = root->findChild<UIUpdaterByState*>();
    // Slots count from 0. State -1 changes nothing, so it comes first, while all three items are
    // still on show. State 2 must show a although slot 0, which is switched off, holds the same
    // item. The null slot 1 and the state 9 past the end show nothing.
    for (const auto& [state, shown] : {std::pair{-1, "abc"}, {2, "a"}, {1, ""}, {3, "b"}, {9, ""}}) {
        bySlot->SetState(state);
        EXPECT_EQ(Shown(), shown) << state;
    }

    auto* byMember = root->findChild<StateBy*>();
    // Two groups belong to A, so the items of both appear; B has no group and shows nothing.
    for (const auto& [look, shown] : {std::pair{Look::A, "bc"}, {Look::B, ""}, {Look::C, "ab"}}) {
        byMember->SetState(look);
        EXPECT_EQ(Shown(), shown);
    }
    byMember->SetIntState<Look>(-1);
    EXPECT_EQ(Shown(), "");
    // The number -1 hides everything but leaves the last member in place, whereas 3, one past C,
    // throws.
    EXPECT_EQ(byMember->State<Look>(), Look::C);
    EXPECT_THROW(byMember->SetIntState<Look>(3), Error);
}

TEST_F(Switches, AWaitingSlotGivesWayWhenNoAnswerComesInTime) {
    const QQuickItem* root = Load(R"(Item {
        Item { id: a; objectName: "a" } Item { id: b; objectName: "b" } Item { id: c; objectName: "c" }
        UIUpdaterByState { objectName: "patient"; states: [a, b, c]; unansweredState: 2; patience: 4 }
        UIUpdaterByState { objectName: "endless"; states: [a, b] } })");
    auto* looks = root->findChild<UIUpdaterByState*>("patient");
    Tracked listener;
    int told = 0;
    looks->OnUnanswered.AddListener(&listener, [&] { ++told; });

    // Answered in time.
    looks->SetState(0);
    Advance(3.9);
    // The answer comes at 3.9, just within the patience of 4. The 5 that follow would bring out c
    // if the wait were still running.
    looks->SetState(1);
    Advance(5);
    EXPECT_EQ(Shown(), "b");

    // Not answered; and a second ask gets the whole patience again.
    for (const int asked : {1, 2}) {
        // Asking again from the unanswered state starts a full wait: nothing at 3.9, c at 4.1, and
        // the listener told once per wait.
        looks->SetState(0);
        Advance(3.9);
        EXPECT_EQ(Shown(), "a");
        EXPECT_EQ(told, asked - 1);
        Advance(0.2);
        EXPECT_EQ(Shown(), "c");
        EXPECT_EQ(told, asked);
    }

    // Without an unanswered state, waiting goes on.
    auto* endless = root->findChild<UIUpdaterByState*>("endless");
    endless->SetState(0);
    Advance(60);
    EXPECT_EQ(endless->State(), 0);
    // False even though slot 0 is still on show, so IsWaiting does not tell which slot is shown.
    EXPECT_FALSE(endless->IsWaiting());
}

TEST_F(Switches, AGroupKeepsOnePopoverOpen) {
    QQuickItem* root = Load(R"(PopoverGroup { popovers: [a, b]
        BaseOfPopover { id: a; objectName: "a"; visible: false }
        BaseOfPopover { id: b; objectName: "b"; visible: false }
        BaseOfDestroyable { objectName: "c" } })");
    root->findChild<BaseOfPopover*>("a")->Show();
    root->findChild<BaseOfPopover*>("b")->Toggle();
    EXPECT_EQ(Shown(), "bc");
    // Switching the group off and on keeps b open, while c, a BaseOfDestroyable, is no longer
    // shown afterwards.
    Scene::SetActive(root, false);
    Scene::SetActive(root, true);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(Switches, AWaitingButtonLocksItsSetForAWhile) {
    auto* set = Load<SceneNode>(R"(ButtonActionUpdater { id: set; btnCanvasGroup: set
        buttonArg: ButtonAction { btn: buy; waitResponse: true; uiUpdater: UIUpdaterByState { states: [a, b] } }
        Button { id: buy; objectName: "buy"; width: 99; height: 99 }
        Item { id: a; objectName: "a" } Item { id: b; objectName: "b" } })");
    Tap("buy");
    // Still locked at 9 and free again at 10.1; the updater shows slot 1 while waiting and slot 0
    // afterwards.
    Advance(9);
    EXPECT_EQ(Shown(), "b");
    EXPECT_FALSE(set->IsInteractable());
    Advance(1.1);
    EXPECT_EQ(Shown(), "a");
    EXPECT_TRUE(set->IsInteractable());
}

TEST_F(Switches, ItemsAreCreatedASliceAtATime) {
    struct Maker : AsyncTemplateInstantiate {
        using AsyncTemplateInstantiate::CreateItemsCoroutine;
    } maker;
    // Declared before the routines, as the maker is, so that both outlive a coroutine that refers
    // to them.
    QString story;
    RoutineSet routines;
    routines.Start(maker.CreateItemsCoroutine<char>(
        {'x', 'y'}, [&](char item) { story += item; }, [&] { story += '+'; }, 0, [&] { story += '.'; }));
    // The first item is made within Start itself. The second waits for time to pass, and the
    // closing callback follows the last slice.
    EXPECT_EQ(story, "x+");
    Advance(0.2);
    EXPECT_EQ(story, "x+y+.");
}

}  // namespace
}  // namespace tessel
