/*
 * Runs tabs, toggle groups, scroll panes, pagers, dropdowns and the language list through
 * simulated taps and drags, and checks what shows, sounds and gets reported. A test loads QML
 * text, fetches controls by objectName and advances time by hand before it looks at what moves.
 * Several listeners append to one list, so a comparison at the end of a test also catches a report
 * that should not have come.
 */
#include "ui/dropdown/DropDownWithFilter.h"
#include "ui/language/LanguageComponent.h"
#include "ui/paging/PageController.h"
#include "ui/tabs/UITabManager.h"
#include "ui/toggles/UIToggleGroupControl.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChoicesTest : public WidgetTest {
protected:
    QList<int> changes;
};

TEST_F(ChoicesTest, TabsOpenOnePageSkipHiddenButtonsAndAreRemembered) {
    auto* screen = Load<SceneNode>(R"(SceneNode { anchors.fill: parent
        UITabManagerPrefab { objectName: "Tabs"; width: 600; setIndexOnEnable: true; lastIndexPlayerPrefKey: "tab"
            UITabArgPrefab { objectName: "A"; text: "A"; tabItem: a }
            UITabArgPrefab { objectName: "B"; text: "B"; tabItem: b }
            UITabArgPrefab { objectName: "C"; text: "C" }
        }
        UITabItem { id: a; objectName: "PageA" }
        UITabItem { id: b; objectName: "PageB" }
    })");
    auto* tabs = Named<UITabManager>("Tabs");
    // Added after Load, so the opening of tab 0 is missing from the list, which begins with the 1
    // of the tap on B.
    tabs->OnTabChangeEvent.AddListener(this, [this](int index) { changes.append(index); });
    EXPECT_TRUE(IsShown("PageA") && !IsShown("PageB"));

    Tap("B");
    Tap("B");
    EXPECT_TRUE(!IsShown("PageA") && IsShown("PageB"));
    EXPECT_THAT(Heard(), ElementsAre("tab_change"));

    // Switched off, the bar has no current tab. Switched on again, it opens B from the remembered
    // index without a sound, and the -1 in between never reaches the listener.
    screen->SetActive(false);
    EXPECT_EQ(tabs->CurrentTabIndex(), -1);
    screen->SetActive(true);
    EXPECT_TRUE(!IsShown("PageA") && IsShown("PageB"));
    EXPECT_THAT(Heard(), IsEmpty());

    // Index 7 is past the last tab, 2, and is never reported. With the button of tab 1 hidden,
    // NextTab goes from 0 to 2 and then round to 0, which gives the last two entries.
    tabs->SetCurrentTabIndex(7);
    tabs->SetToggleStatus(1, false);
    tabs->NextTab();
    tabs->NextTab();
    EXPECT_THAT(changes, ElementsAre(1, 1, 0, 2, 0));
}

TEST_F(ChoicesTest, AToggleGroupReportsIndexesAndDrivesItsCompanions) {
    Load(R"(Item {
        UIToggleGroupControlPrefab { id: group; objectName: "Group"
            TabToggle { objectName: "A"; isOn: true }
            TabToggle { objectName: "B"; property Item targetGraphic: mark; Icon { id: mark; objectName: "Mark" } }
        }
        UIToggleGroupPageController { toggleGroupControl: group; pages: [a, b] }
        ToggleGroupAnim { toggleGroup: group; selectionEffect: line; updateColor: true; selectedColor: "red" }
        Item { id: line; objectName: "Line"; width: 10 }
        BaseOfTogglePage { id: a; objectName: "PageA" }
        BaseOfTogglePage { id: b; objectName: "PageB"; visible: false }
    })");
    auto* group = Named<UIToggleGroupControl>("Group");
    group->OnValueChangeEvent.AddListener(this, [this](int index) { changes.append(index); });
    Tap("B");
    Advance(0.1);
    EXPECT_TRUE(!IsShown("PageA") && IsShown("PageB"));
    EXPECT_EQ(Find("Mark")->property("color"), QColor(Qt::red));
    EXPECT_NEAR(Scene::CanvasPosition(Named("Line")).x(), Scene::CanvasPosition(Find("B")).x(), 0.1);

    // A toggle that joins the same parent item later counts too: it becomes index 2, after A and
    // B.
    Load("TabToggle {}")->setParentItem(Find("B")->parentItem());
    group->SetSelectedIndex(2);
    // This leaves -1 as the index but tells the listener nothing, so the list ends with the 2 from
    // before.
    group->SetTogglesOff();
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_THAT(changes, ElementsAre(1, 2));
}

TEST_F(ChoicesTest, AViewShowsItsShadesAndMarkOnlyWhereMoreLiesBeyondAndWeighsLittleWithout) {
    // The screens keep many panes and lists that never hold more than they show, and each carried its two shades and
    // its mark, about thirty kilobytes, whether they showed or not.
    const QString rows = "Column { Item { width: 300; height: 200 } }";
    const double view = Weigh("Flickable { width: 300; height: 300; clip: true; " + rows + " }");
    const double pane = Weigh("ScrollPane { width: 300; height: 300; " + rows + " }");
    // The 20,000 bytes allowed are fewer than the shades and the mark take, so a pane that built
    // them with nothing to scroll would fail here.
    EXPECT_LT(pane, view + 20000) << "a pane weighs " << pane << " bytes, its view " << view;

    Load(R"(Item { anchors.fill: parent
        ScrollPane { objectName: "Pane"; width: 300; height: 300; Column { Item { objectName: "Rows"; width: 300; height: 200 } } }
    })");
    DrawOnce();
    const auto shows = [this] {
        return std::tuple(IsShown("Pane/StartShade"), IsShown("Pane/EndShade"), IsShown("Pane/ScrollMark"));
    };
    EXPECT_EQ(shows(), std::tuple(false, false, false));
    Named("Rows")->setHeight(900);
    DrawOnce();
    EXPECT_EQ(shows(), std::tuple(false, true, true)) << "more below";
    // Vertical position 0 is the end of the rows: 900 units in a pane of 300 leave 600 to scroll,
    // all of it now above.
    Named<ScrollView>("Pane")->SetVerticalPosition(0);
    DrawOnce();
    EXPECT_EQ(shows(), std::tuple(true, false, true)) << "more above";
    const int made = Named("Pane")->findChildren<QObject*>().size();
    Named("Rows")->setHeight(250);
    DrawOnce();
    EXPECT_EQ(shows(), std::tuple(false, false, false)) << "all in sight again";
    EXPECT_EQ(Named("Pane")->findChildren<QObject*>().size(), made) << "made once, and kept";
}

TEST_F(ChoicesTest, APagerTurnsByLongSwipesAndKeepsDotsTogglesAndPagesInStep) {
    Load(R"(Item { anchors.fill: parent
        ScrollPagingPrefab { id: pager; objectName: "Pager"; anchors.fill: parent
            BaseOfPage { id: a; width: pager.width; height: pager.height
                ScrollPane { id: list; objectName: "List"; anchors.fill: parent; Item { width: 10; height: 3000 } }
                DragEventBubbleConstraint { scrollPaging: pager; innerList: list }
            }
            BaseOfPage { id: b; objectName: "Second"; width: pager.width; height: pager.height }
            BaseOfPage { id: c; objectName: "Third"; width: pager.width; height: pager.height }
        }
        PageController { scrollPaging: pager; pages: [a, b, c] }
        UIToggleGroupControlPrefab { id: group; objectName: "Group"; TabToggle {} TabToggle {} TabToggle { objectName: "Last" } }
        PageToggle { toggleGroup: group; scrollPaging: pager }
        ScrollPagingPreviewPrefab { objectName: "Dots"; x: 500; scrollPaging: pager; isPreviewClickable: true }
    })");
    auto* pager = Named<ScrollPaging>("Pager");
    const auto swipe = [&](QVector2D to) {
        Drag({250, 0}, to, 0.3);
        Advance(1);
    };
    Advance(0.1);
    // 150 units sideways are too few to turn a page, so the pager returns to 0.
    swipe({100, 0});
    EXPECT_EQ(pager->Offset().x(), 0);
    // This drag goes 100 units sideways but 250 along y, so the inner list takes it and the pager
    // stays where it is.
    swipe({150, 250});
    EXPECT_EQ(pager->Offset().x(), 0);
    EXPECT_GT(Named<ScrollView>("List")->Offset().y(), 100);

    // 500 units sideways turn one page. The middle one of three pages lies at 1 / 2 = 0.5, and the
    // toggles, the dots and the page's enabled state must have followed.
    swipe({-250, 30});
    EXPECT_NEAR(pager->HorizontalPosition(), 0.5, 0.001);
    EXPECT_EQ(Named<UIToggleGroupControl>("Group")->SelectedIndex(), 1);
    EXPECT_EQ(All<Picture>(Find("Dots")).value(1)->ShownSprite().Name(), "effects/disc");
    EXPECT_TRUE(Named<BaseOfPage>("Second")->IsComponentEnabled());

    Tap("Last");
    EXPECT_FALSE(Named<BaseOfPage>("Second")->IsComponentEnabled());
    Advance(1);
    // Hiding the page in view leaves two, so the pager falls back to the last of them, number 1
    // counted from 0, and one dot goes too.
    Scene::SetActive(Find("Third"), false);
    Advance(1);
    EXPECT_EQ(pager->CurrentPageNumber(), 1);
    EXPECT_EQ(FindAll("PageDot").size(), 2);

    // From page 1, the last one left, Next leads round to page 0. With interaction off, a swipe as
    // long as the one that turned a page above must then move nothing.
    pager->Next(1);
    pager->SetInteractable(false);
    swipe({-250, 0});
    EXPECT_EQ(pager->Offset().x(), 0);
}

TEST_F(ChoicesTest, ADropDownSelectsThePickedRowAndCloses) {
    auto* drop = Load<UIDropDown>("UIDropDownPrefab { objectName: 'Drop'; x: 100; y: 100 }");
    // The list takes each entry's Param, not its index. The cast needs exactly an int in there, as
    // 10, 20 and 30 are; another type would throw std::bad_any_cast.
    drop->OnValueChangeEvent.AddListener(
        this, [this](int, const UIDropDown::ItemArgs& entry) { changes.append(std::any_cast<int>(entry.Param)); });
    drop->AddItem("Tea", 10);
    drop->AddItem("Coffee", 20);
    drop->SetSelectedText("Tea");
    EXPECT_THROW(drop->SetSelectedIndex(2), Error);

    Tap("Drop");
    TapText("Coffee");
    Advance(0.2);
    EXPECT_EQ(TextOf("Drop"), "Coffee");
    EXPECT_THAT(changes, ElementsAre(10, 20));
    EXPECT_THAT(Heard(), ElementsAre("tooltip", "button_click"));

    drop->Clear();
    EXPECT_EQ(drop->SelectedText(), "");
    drop->AddItem("Ayran", 30);
    Tap("Drop");
    EXPECT_EQ(All<UIDropDownItem>().size(), 1);
    TapAt({300, -200});
    EXPECT_FALSE(drop->PopupviewStatus());
}

TEST_F(ChoicesTest, AFilterLocksItsControlsUntilTheOldPanelHasLeft) {
    Load(R"(Item {
        component Mover: ClipAnimator { Clip { name: "In" } Clip { name: "Out"; seconds: 0.5; next: "In" } }
        DropDownWithFilterPrefab { objectName: "Drop"; animators: [a, b]; lobbyChangeItems: [play]
            enterTrigger: "In"; leaveTrigger: "Out"; leaveAnimState: "Out" }
        Item { objectName: "A"; Mover { id: a } }
        Item { objectName: "B"; visible: false; Mover { id: b } }
        Button { id: play; objectName: "Play" }
    })");
    auto* drop = Named<DropDownWithFilter>("Drop");
    drop->AddItem("A");
    drop->AddItem("B");
    drop->SetCurrentIndex(1);
    EXPECT_TRUE(IsShown("A") && IsShown("B") && !Named<Button>("Play")->IsUsable());
    // The old panel's Out clip lasts 0.5 s. Until it ends both panels show and Play stays locked;
    // 0.7 s is past that end.
    Advance(0.7);
    EXPECT_TRUE(!IsShown("A") && IsShown("B") && Named<Button>("Play")->IsUsable());
}

TEST_F(ChoicesTest, TheLanguageListSwitchesTheLanguage) {
    Load("LanguageComponentPrefab {}");
    // Fetched once and used for all three taps, so the rows have to outlive a switch of language
    // rather than be built anew.
    const QList<LanguageItem*> rows = All<LanguageItem>();
    ASSERT_EQ(rows.size(), Localization::Languages().size());
    for (LanguageItem* row : {rows[1], rows[0], rows[1]}) {
        Tap(row);
        EXPECT_EQ(Localization::LanguageCode(), row->Language().code);
    }
}

}  // namespace

}  // namespace tessel
