/*
 * Runs MenuManager over a handful of screens written in QML and checks what is shown, what is in
 * front and who gets called back. The fixture loads the manager with the lobby as its starting
 * menu and from then on records the menu named by each change event. Tests navigate through the
 * manager's static calls, press Back or tap, and use Advance to let time pass. The later tests
 * cover the boxes that open over the screens: the info box, the wait overlay and the confirmation
 * box.
 */
#include "platform/system/Heap.h"
#include "support/SceneTest.h"
#include "support/ShownTexts.h"
#include "ui/dialogs/AreYouSureBox.h"
#include "ui/dialogs/InfoBox.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// A screen whose hide waits for the test, or whose show throws after completing.
class AwkwardMenu : public BaseOfMenu {
public:
    // Empty until OnBeforeHide has run; calling it with true lets the hide go on.
    Answer pendingHide;

protected:
    // Completion is reported before the error, so a caller that also completes on an error would
    // do so twice.
    void OnAfterShow(Callback onComplete, const std::any&) override {
        onComplete();
        throw Error("awkward");
    }
    void OnBeforeHide(Answer onComplete) override { pendingHide = std::move(onComplete); }
};

class Navigation : public SceneTest {
protected:
    Navigation() {
        // The type has to be registered before Load, since the QML below imports it. The board
        // starts with Login as its back menu, a screen that is not placed here; because its back
        // menu is setable, coming from the lobby replaces it, and Back leads to the lobby.
        qmlRegisterType<AwkwardMenu>("Tests", 1, 0, "AwkwardMenu");
        Load(R"(import Tests
            MenuManagerPrefab {
                startingMenu: "MainLobby"
                // The question stands where the reconnect screen does, beside the boxes.
                canvasByMenus: ({ InfoBox: "Overlay", Loading: "Overlay", AreYouSureBox: "Overlay" })
                placedMenus: [lobby, board, teams, gifts, chat, awkward]
                BaseOfMenu { id: lobby; menu: "MainLobby"; visible: false }
                BaseOfMenu { id: board; menu: "Leaderboard"; visible: false; isBackMenuSetable: true; backMenu: "Login" }
                BaseOfMenu { id: teams; menu: "TeamMenu"; visible: false; isBackMenuSetable: true }
                BaseOfMenu { id: gifts; menu: "GiftStore"; visible: false; isPopup: true }
                BaseOfMenu { id: chat; menu: "PublicChat"; visible: false; isPopup: true; isChildMenu: true; parentMenu: "Leaderboard" }
                AwkwardMenu { id: awkward; menu: "Support"; visible: false }
            })");
        Step();
        // Added after the first step, so the opening of the lobby at the start is not in the list.
        MenuManager::OnMenuChangeEvent().AddListener(
            this, [this](const MenuChangeArgs& change) { fronts.append(EnumName(change.CurrentMenu)); });
    }

    QStringList fronts;
};

TEST_F(Navigation, TheBackKeyUnwindsPopupsAndFullScreens) {
    MenuManager::NavigateTo(Menus::Leaderboard);
    EXPECT_FALSE(IsShown("MainLobby"));
    MenuManager::NavigateTo(Menus::GiftStore);
    EXPECT_TRUE(IsShown("Leaderboard"));
    Back();
    Back();
    // Closing the popup is a change of the front menu too, so the board appears a second time
    // before the lobby.
    EXPECT_EQ(fronts, (QStringList{"Leaderboard", "GiftStore", "Leaderboard", "MainLobby"}));
}

TEST_F(Navigation, ScreensOpenedInACircleStillLeadBackToTheLobby) {
    // If each screen simply remembered where it was opened from, the board and the teams would
    // point at each other and Back would swing between them for ever.
    for (const Menus menu : {Menus::Leaderboard, Menus::TeamMenu, Menus::Leaderboard}) MenuManager::NavigateTo(menu);
    Back();
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::MainLobby);
    EXPECT_FALSE(IsShown("TeamMenu") || IsShown("Leaderboard"));
}

TEST_F(Navigation, ClosingAllSparesTheExcludedButNotTheirChildren) {
    for (const Menus menu : {Menus::Leaderboard, Menus::PublicChat, Menus::GiftStore}) MenuManager::NavigateTo(menu);
    // The board stays shown although the lobby is now asked for as the front menu. The chat names
    // the board as its parent and is closed all the same.
    MenuManager::CloseAllMenus(Menus::MainLobby, {Menus::Leaderboard});
    EXPECT_TRUE(IsShown("Leaderboard") && IsShown("MainLobby"));
    EXPECT_FALSE(IsShown("PublicChat") || IsShown("GiftStore"));
}

TEST_F(Navigation, EveryShowAndHideCompletesOnce) {
    AllowLog("awkward");
    auto* awkward = static_cast<AwkwardMenu*>(MenuManager::GetMenu(Menus::Support));
    int shows = 0;
    awkward->Show([&](bool) { ++shows; });
    EXPECT_EQ(shows, 1);

    awkward->Hide();
    // The hide above has not been answered yet, so this navigation has to wait, and the next
    // request is dropped, not queued.
    MenuManager::NavigateTo(Menus::Leaderboard);
    MenuManager::NavigateTo(Menus::GiftStore);
    EXPECT_FALSE(IsShown("GiftStore")) << "dropped while the first navigation waits";
    awkward->pendingHide(true);
    // Asked for a second time, to show that the manager takes requests again once the hide is
    // answered.
    MenuManager::NavigateTo(Menus::GiftStore);
    EXPECT_TRUE(IsShown("GiftStore"));
}

TEST_F(Navigation, FreedPagesGoBackOnceAfterScreensAreLeft) {
    // The count is shared by the whole process, so the test compares only differences.
    const int before = Heap::GivenBackCount();
    MenuManager::NavigateTo(Menus::Leaderboard);
    MenuManager::NavigateTo(Menus::GiftStore);
    Advance(2);
    // Two navigations give one count: the popup leaves the board on screen, so only the first of
    // them left a screen.
    EXPECT_EQ(Heap::GivenBackCount(), before + 1) << "the lobby was left";

    Back();
    Advance(0.5);
    Back();
    Advance(0.5);
    // The two Backs come at 0 and 0.5. At 1.0 nothing has been given back yet, and by 2.0 it has
    // happened exactly once.
    EXPECT_EQ(Heap::GivenBackCount(), before + 1) << "not while screens are still being left";
    Advance(1);
    EXPECT_EQ(Heap::GivenBackCount(), before + 2) << "once for both";
    Advance(5);
    EXPECT_EQ(Heap::GivenBackCount(), before + 2) << "nothing more while the lobby stays";
}

TEST_F(Navigation, AnInfoBoxIgnoresTheBackKeyAndASecondBox) {
    AllowLog("the action fails");
    // The action moves to another screen and then throws. The box must not undo that move as it
    // closes, so the board is still the current menu at the end.
    const auto action = [] {
        MenuManager::CloseAllMenus(Menus::Leaderboard);
        throw Error("the action fails");
    };
    // The box speaks the player's language, as the table's own question does.
    MenuManager::ShowInfoBox({Text("LEAVE_GAME_TITLE"), Text("LEAVE_GAME_NO_PUNISMENT", {"1.000"}), true, action});
    // Asked for while the first box is open: its words must not replace those on show.
    MenuManager::ShowInfoBox({"Second", "Second"});
    Back();
    Advance(0.3);
    Screenshot("info-box");
    EXPECT_FALSE(Sees("Second"));
    Tap("InfoBox/Ok");
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Leaderboard);
}

// Boxes come one after the other on the one reused box, each over a question that was raised after the box was
// first loaded, as a reconnect's question comes over its own panel: each draws its own words and none of the last.
TEST_F(Navigation, EveryInfoBoxDrawsOnlyItsOwnArguments) {
    // The row that has only a message leaves the title out, which is logged.
    AllowLog("Title is null or empty");
    using enum InfoBoxArgs::BTN_COLORS;
    struct Row {
        InfoBoxArgs args;
        QStringList drawn;
    };
    InfoBoxArgs leave(Text("TUTORIAL.INFOBOX.QUESTION.TITLE"), Text("TUTORIAL.INFOBOX.EXIT.QUESTION_MESSAGE"), true);
    leave.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    leave.okBtnColor = RED;
    leave.cancelBtnColor = GREEN;
    InfoBoxArgs tryAgain = InfoBoxArgs::FromKeys("SOMETHING_WENT_WRONG_TITLE", "SOMETHING_WENT_WRONG");
    tryAgain.IsCancelBtnEnable = true;
    tryAgain.cancelBtnColor = GREY;
    tryAgain.SetOkBtnTextLanguageKey("RECONNECT_OK_BTN");
    tryAgain.SetCancelBtnTextLanguageKey("RECONNECT_CANCEL_BTN");
    InfoBoxArgs onlyMessage({}, Text("NO_INTERNET_CONNECTION_MESSAGE"));
    onlyMessage.okBtnColor = BLUE;
    // The order of the rows matters, since they share one box. The third has no title and no
    // cancel button, and the first then comes again, so parts that stayed hidden or kept an old
    // colour or size would be found out in either direction.
    const std::vector<Row> rows{
        {leave, {leave.Title, leave.Message, Text("OKAY_BTN"), Text("CANCEL")}},
        {tryAgain, {tryAgain.Title, tryAgain.Message, Text("RECONNECT_OK_BTN"), Text("RECONNECT_CANCEL_BTN")}},
        {onlyMessage, {onlyMessage.Message, Text("OKAY_BTN")}},
        {leave, {leave.Title, leave.Message, Text("OKAY_BTN"), Text("CANCEL")}},
    };
    const AreYouSureBox::Args question{"Question", "Asked first", "", {}, false};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.drawn.join(" / ").toStdString());
        // Raised anew before each box, so that the box has to come out above a question that is
        // younger than itself.
        MenuManager::NavigateTo(Menus::AreYouSureBox, question);
        MenuManager::ShowInfoBox(row.args);
        Advance(0.3);
        auto* box = Get<InfoBox>("InfoBox");
        // The whole list is compared, so a word left over from the row before fails as surely as a
        // missing one.
        EXPECT_EQ(DrawnTexts(*this, box), row.drawn);
        EXPECT_EQ(IsShown("InfoBox/Cancel"), row.args.IsCancelBtnEnable);
        EXPECT_EQ(box->property("okBtnColor").toInt(), int(row.args.okBtnColor));
        EXPECT_EQ(box->property("isSmall").toBool(), row.args.panelType == InfoBoxArgs::PANEL_TYPE::SMALL);
        Tap("InfoBox/Ok");
        EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::InfoBox));
    }
}

TEST_F(Navigation, TheWaitOverlayBecomesCancellableThenTimesOut) {
    int cancels = 0;
    MenuManager::Loading(true, [&] { ++cancels; });
    // Too early to cancel: the overlay stays and the callback is not run, as the count of 1 after
    // the second tap shows.
    Tap("Loading/Cover");
    EXPECT_TRUE(IsShown("Loading"));
    WaitFor("CancelHint");
    Screenshot("wait-overlay");
    Tap("Loading/Cover");
    EXPECT_EQ(cancels, 1);

    // This time a limit of 5 is given. After 5.1 the overlay is gone, and the count still at 1
    // shows that running out of time does not call the cancel callback.
    MenuManager::Loading(
        true, [&] { ++cancels; }, 5);
    Advance(5.1);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Loading));
    EXPECT_EQ(cancels, 1);
}

TEST_F(Navigation, TheConfirmationBoxAnswersHoweverItCloses) {
    QList<std::pair<bool, bool>> answers;
    const AreYouSureBox::Args question{Text("FOOTBALL_BETS.BET_INFO_TITLE"),
                                       Text("FOOTBALL_BETS.BET_INFO_MESSAGE", {"$1.000", Text("FOOTBALL_BETS.HOME")}),
                                       Text("FOOTBALL_BETS.BET_INFO_DONT_ASK_MSG"),
                                       [&](bool yes, bool isChecked) {
                                           answers.append({yes, isChecked});
                                       },
                                       true};
    MenuManager::NavigateTo(Menus::AreYouSureBox, question);
    Tap("CheckBox");
    Advance(0.3);
    Screenshot("confirmation-box");
    Tap("Yes");
    // The same question again, after its check box was ticked. Back must answer no, and the tick
    // from the first time must be gone, hence the pair of false values.
    MenuManager::NavigateTo(Menus::AreYouSureBox, question);
    Back();
    EXPECT_EQ(answers, (QList<std::pair<bool, bool>>{{true, true}, {false, false}}));
}

}  // namespace
}  // namespace tessel
