#include "platform/system/Heap.h"
#include "support/SceneTest.h"
#include "ui/dialogs/AreYouSureBox.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// A screen whose hide waits for the test, or whose show throws after completing.
class AwkwardMenu : public BaseOfMenu {
public:
    Answer pendingHide;

protected:
    void OnAfterShow(Callback onComplete, const std::any&) override {
        onComplete();
        throw Error("awkward");
    }
    void OnBeforeHide(Answer onComplete) override { pendingHide = std::move(onComplete); }
};

class Navigation : public SceneTest {
protected:
    Navigation() {
        qmlRegisterType<AwkwardMenu>("Tests", 1, 0, "AwkwardMenu");
        Load(R"(import Tests
            MenuManagerPrefab {
                startingMenu: "MainLobby"
                placedMenus: [lobby, board, teams, gifts, chat, awkward]
                BaseOfMenu { id: lobby; menu: "MainLobby"; visible: false }
                BaseOfMenu { id: board; menu: "Leaderboard"; visible: false; isBackMenuSetable: true; backMenu: "Login" }
                BaseOfMenu { id: teams; menu: "TeamMenu"; visible: false; isBackMenuSetable: true }
                BaseOfMenu { id: gifts; menu: "GiftStore"; visible: false; isPopup: true }
                BaseOfMenu { id: chat; menu: "PublicChat"; visible: false; isPopup: true; isChildMenu: true; parentMenu: "Leaderboard" }
                AwkwardMenu { id: awkward; menu: "Support"; visible: false }
            })");
        Step();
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
    EXPECT_EQ(fronts, (QStringList{"Leaderboard", "GiftStore", "Leaderboard", "MainLobby"}));
}

TEST_F(Navigation, ScreensOpenedInACircleStillLeadBackToTheLobby) {
    for (const Menus menu : {Menus::Leaderboard, Menus::TeamMenu, Menus::Leaderboard}) MenuManager::NavigateTo(menu);
    Back();
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::MainLobby);
    EXPECT_FALSE(IsShown("TeamMenu") || IsShown("Leaderboard"));
}

TEST_F(Navigation, ClosingAllSparesTheExcludedButNotTheirChildren) {
    for (const Menus menu : {Menus::Leaderboard, Menus::PublicChat, Menus::GiftStore}) MenuManager::NavigateTo(menu);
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
    MenuManager::NavigateTo(Menus::Leaderboard);
    MenuManager::NavigateTo(Menus::GiftStore);
    EXPECT_FALSE(IsShown("GiftStore")) << "dropped while the first navigation waits";
    awkward->pendingHide(true);
    MenuManager::NavigateTo(Menus::GiftStore);
    EXPECT_TRUE(IsShown("GiftStore"));
}

TEST_F(Navigation, FreedPagesGoBackOnceAfterScreensAreLeft) {
    const int before = Heap::GivenBackCount();
    MenuManager::NavigateTo(Menus::Leaderboard);
    MenuManager::NavigateTo(Menus::GiftStore);
    Advance(2);
    EXPECT_EQ(Heap::GivenBackCount(), before + 1) << "the lobby was left";

    Back();
    Advance(0.5);
    Back();
    Advance(0.5);
    EXPECT_EQ(Heap::GivenBackCount(), before + 1) << "not while screens are still being left";
    Advance(1);
    EXPECT_EQ(Heap::GivenBackCount(), before + 2) << "once for both";
    Advance(5);
    EXPECT_EQ(Heap::GivenBackCount(), before + 2) << "nothing more while the lobby stays";
}

TEST_F(Navigation, AnInfoBoxIgnoresTheBackKeyAndASecondBox) {
    AllowLog("the action fails");
    const auto action = [] {
        MenuManager::CloseAllMenus(Menus::Leaderboard);
        throw Error("the action fails");
    };
    // The box speaks the player's language, as the table's own question does.
    MenuManager::ShowInfoBox({Text("LEAVE_GAME_TITLE"), Text("LEAVE_GAME_NO_PUNISMENT", {"1.000"}), true, action});
    MenuManager::ShowInfoBox({"Second", "Second"});
    Back();
    Advance(0.3);
    Screenshot("info-box");
    EXPECT_FALSE(Sees("Second"));
    Tap("InfoBox/Ok");
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Leaderboard);
}

TEST_F(Navigation, TheWaitOverlayBecomesCancellableThenTimesOut) {
    int cancels = 0;
    MenuManager::Loading(true, [&] { ++cancels; });
    Tap("Loading/Cover");
    EXPECT_TRUE(IsShown("Loading"));
    WaitFor("CancelHint");
    Screenshot("wait-overlay");
    Tap("Loading/Cover");
    EXPECT_EQ(cancels, 1);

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
    MenuManager::NavigateTo(Menus::AreYouSureBox, question);
    Back();
    EXPECT_EQ(answers, (QList<std::pair<bool, bool>>{{true, true}, {false, false}}));
}

}  // namespace
}  // namespace tessel
