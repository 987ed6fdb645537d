/*
 * Follows missions from the list to their games and back to the collected reward, looks into the
 * pop-up of a mission with several prizes, and checks which texts a notice may cover. Rows are
 * found by their mission's id or kind, since the list decides where they stand. The server's data
 * is prepared before the sign-in, and its record of requests and its balance show what was really
 * claimed and paid.
 */
#include "app/GameManager.h"
#include "devserver/features/RewardsFeature.h"
#include "devserver/games/TablesFeature.h"
#include "platform/scene/Scene.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/missions/MissionListItem.h"
#include "rewards/missions/MissionListTab.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "ui/navigation/MenuManager.h"
#include "ui/pictures/AdaptiveIcon.h"

namespace tessel::rewards {
namespace {

class MissionsJourney : public Journey {
protected:
    qint64 Chips() { return server.Player().Number("coin"); }

    /// The row of the mission with that id, while it is in view.
    MissionListItem* Row(int id) {
        // A row may stand without a mission, so that is checked before its id is read. A missing
        // row gives null, which lets callers poll until it appears.
        for (MissionListItem* row : All<MissionListItem>()) {
            if (row->Mission() && row->Mission()->Id() == id) return row;
        }
        return nullptr;
    }

    QQuickItem* ButtonOf(int id, const char* name) {
        WaitFor([&] { return Row(id) != nullptr; }, "the mission's row");
        // The row is looked up again after the wait. The button is searched at any depth below it,
        // and the result is null if the row has none of that name.
        return Row(id)->findChild<QQuickItem*>(name);
    }

    /// The Go of the first listed mission of that kind.
    QQuickItem* GoOf(MissionType kind) {
        WaitFor(
            [&] {
                return std::ranges::any_of(All<MissionListItem>(), [&](MissionListItem* row) {
                    return row->Mission() && row->Mission()->Type() == kind;
                });
            },
            "the mission's row");
        // The wait has shown that such a row exists, and this pass returns the button of the first
        // one in the list's order.
        for (MissionListItem* row : All<MissionListItem>()) {
            if (row->Mission() && row->Mission()->Type() == kind) return row->findChild<QQuickItem*>("Go");
        }
        return nullptr;
    }

    void SitAtATable() {
        SignIn();
        // The table takes its stake from the first public room in the server's own settings, so it
        // is one that the app has been told of.
        const auto stake = server.fixtures.Get<SFSObject>("settings").Get<SFSArray>("publicRooms").Get<SFSObject>(0);
        // The server opens the table and admits the player itself. The app follows to the table
        // without a tap.
        server.Get<devserver::TablesFeature>()
            .Open(devserver::TableSetup::FromGroup(stake, ROOM_TYPE::PUBLIC))
            .Admit(server.Player());
        WaitForMenu(Menus::GameTable);
    }

    void OpenMissions(const QString& tab) {
        Tap("MainLobby/Missions");
        WaitForMenu(Menus::Missions);
        Tap("Missions/" + tab);
        Advance(1);
    }
};

TEST_F(MissionsJourney, AMissionsGoLeadsToItsGameAndItsRewardIsCollectedOnce) {
    // A spin time one second in the past makes the free spin due, so the wheel that the mission
    // leads to can be turned. It is set before the sign-in, so the app starts out with it.
    server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    server.Get<devserver::RewardsFeature>().script.wheelIndex = 0;
    SignIn();
    OpenMissions("DailyTab");
    EXPECT_NE(Row(3), nullptr);
    // A badge prize shows the badge itself, fetched from its address.
    WaitFor([&] { return Row(9) && Row(9)->property("hasBadgePrize").toBool(); }, "the badge prize");
    const AdaptiveIcon* badge = Require(Row(9)->findChild<AdaptiveIcon*>(), "The badge");
    // The row knows of its badge before the picture has been fetched, so the test waits for the
    // picture itself as well as for the item to be visible.
    WaitFor([&] { return badge->isVisible() && !badge->PhotoImage()->ShownSprite().IsNull(); }, "the badge's picture");
    Screenshot("rewards-missions-daily");

    Tap("Missions/BeginnerTab");
    Advance(1);
    Screenshot("rewards-missions-beginner");
    // A language may put the count first ("bir kez"), and each line still starts with a capital.
    const QList<MissionListItem*> rows = All<MissionListItem>();
    ASSERT_FALSE(rows.isEmpty());
    for (MissionListItem* row : rows) {
        const QString line = Require(row->findChild<Label*>("Description"), "A description")->Text();
        // The check is for "not lower case" instead of "upper case", because a line may start with
        // a digit, which has no case: "3 games" passes and "games" fails.
        EXPECT_TRUE(!line.isEmpty() && !line.front().isLower()) << line.toStdString();
    }
    Tap(ButtonOf(5, "Go"));
    WaitForMenu(Menus::FortuneWheel);
    Tap("FreeWheel/Spin");
    WaitFor("FreeWheel/Claim", 15);
    Tap("FreeWheel/Claim");
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    WaitForText(Text("MISSION.COMPLETED.SNACK_BAR"));
    // Turning the wheel completes mission 5. Its reward must have reached the account before the
    // list is opened to collect it.
    WaitFor([] { return GameManager::Account()->MissionFactory().Item(5)->RewardForClaim() != nullptr; },
            "the mission's reward");

    Back();
    WaitForMenu(Menus::Missions);
    // The notice of the mission leaves the title readable, also on the narrowest screen.
    const QSize own = Window().size();
    for (const QSize shape : {own, QSize(960, 720)}) {
        Resize(shape);
        Advance(0.6);
        ExpectNoticeLeavesReadable(*this, "Missions/TitleBar", Text("MISSION.TITLE"));
    }
    Resize(own);
    // The notice of the mission slides away up through the title bar; the picture shows the screen once it has gone.
    WaitUntilGone("toast");
    Advance(0.3);
    Screenshot("rewards-missions-complete");
    // The wheel's prize has been paid by now, so what is added from here on is the mission's own
    // reward.
    const qint64 chips = Chips();
    // The position is taken once, before the first tap, so both taps land on the same point even
    // if the button changes or is covered in between.
    const QVector2D collect = Scene::CanvasPosition(ButtonOf(5, "Collect"));
    TapAt(collect);
    TapAt(collect);
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    WaitForMenu(Menus::Missions);
    EXPECT_EQ(server.Received("claim_reward").size(), 1u);
    // One payment adds 500 chips. A second tap that also paid would make it 1.000.
    EXPECT_EQ(Chips(), chips + 500);
    WaitFor([&] { return Row(5) && Row(5)->Completion() == MissionCompletion::RewardCollected; }, "the mark");
}

TEST_F(MissionsJourney, AMissionsThreePrizesOpenFromItsGiftInAPopUpOverTheList) {
    // The start and the finish lie equally far before and after the present, so the mission is
    // running whenever the test is. Its three rewards are what puts them behind a gift.
    server.Seed(R"({"account": {"achievements": [{"id": 20, "type": 2, "timeType": 1, "progressType": 0,
        "target:long": 2, "priority": 30, "startDateTime:fromNow": -43200000, "finishDateTime:fromNow": 43200000,
        "rewards": [{"productType": 1, "value2:long": 3000}, {"productType": 18, "value2:long": 10},
                    {"productType": 12, "productId": 3, "value2:long": 604800000}]}]}})");
    SignIn();
    OpenMissions("DailyTab");
    WaitFor([&] { return Row(20) != nullptr; }, "the mission's row");
    MissionListItem* row = Row(20);
    // The pop-up is one item that moves between its row and the list, so this pointer stays good
    // while it opens and closes.
    QQuickItem* popover = Require(row->findChild<QQuickItem*>("PrizeList"), "The prizes' pop-up");
    const QStringList closed = Texts(row);
    EXPECT_FALSE(closed.join(' ').contains(Figure("3.000"))) << "the prizes wait behind the gift";
    EXPECT_FALSE(popover->isVisible());

    QQuickItem* gift = row->findChild<QQuickItem*>("Prizes");
    Tap(gift);
    Advance(0.3);
    ASSERT_TRUE(popover->isVisible());
    // isAncestorOf follows the visual parent, which changes when the pop-up opens.
    EXPECT_FALSE(row->isAncestorOf(popover)) << "out of the row, so that the list's edge cannot cut it";
    const QString shown = Texts(popover).join(' ');
    EXPECT_TRUE(shown.contains(Figure("3.000"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("10")) << shown.toStdString();
    const AdaptiveIcon* badge = Require(popover->findChild<AdaptiveIcon*>(), "The badge");
    WaitFor([&] { return badge->isVisible() && !badge->PhotoImage()->ShownSprite().IsNull(); }, "the badge's picture");
    // Beside the gift and inside the list, as wide as the screen takes it.
    for (const QSize shape : {QSize(960, 720), Window().size()}) {
        // The window's own size was read when the list of shapes was built, before the first
        // resize, so the last round also restores the window.
        Resize(shape);
        Advance(0.3);
        // The pop-up is open at this point: the first tap closes it and the second opens it again,
        // so that it is placed for the new shape.
        Tap(gift);
        Tap(gift);
        Advance(0.3);
        const QRectF list =
            Scene::CanvasBounds(Require(qobject_cast<MissionListTab*>(popover->parentItem()), "The list"));
        const QRectF box = Scene::CanvasBounds(popover);
        EXPECT_TRUE(list.contains(box));
        const QRectF beside = Scene::CanvasBounds(gift);
        EXPECT_LE(box.right(), beside.left());
        // Together with the check above, this keeps the gap below 20 units: for a gift whose left
        // edge is at 600, the box must end above 580 and at 600 at most.
        EXPECT_GT(box.right(), beside.left() - 20) << "next to its gift";
        const double level = beside.center().y();
        // Canvas heights grow upwards while a rectangle's top is its smaller value, so the two
        // edges are sorted before the gift's middle is compared with them.
        EXPECT_TRUE(std::min(box.top(), box.bottom()) <= level && level <= std::max(box.top(), box.bottom()))
            << "level with it";
        EXPECT_FALSE(box.intersects(Scene::CanvasBounds(Require(row->findChild<QQuickItem*>("Go"), "Go"))));
    }
    Screenshot("rewards-missions-prizes");

    Tap(gift);
    Advance(0.3);
    EXPECT_FALSE(popover->isVisible());
    EXPECT_TRUE(row->isAncestorOf(popover)) << "back in its row when closed";

    // Open, it would stay behind as its row moves away, so a drag of the list closes it.
    Tap(gift);
    Advance(0.3);
    ASSERT_TRUE(popover->isVisible());
    // The drag starts on the description, away from the row's buttons, so that it moves the list
    // instead of pressing one of them.
    const QVector2D start = Scene::CanvasPosition(Require(row->findChild<QQuickItem*>("Description"), "A description"));
    Drag(start, start + QVector2D(0, 60), 0.4);
    Advance(0.5);
    EXPECT_FALSE(popover->isVisible());
    EXPECT_TRUE(row->isAncestorOf(popover));
}

TEST_F(MissionsJourney, AShortcutsNoticeAtATableLeavesTheTabsTheCountdownAndTheMissionsReadableOnANarrowScreen) {
    SitAtATable();
    Tap("GameTable/Missions");
    WaitForMenu(Menus::Missions);
    Tap("Missions/DailyTab");
    Advance(1);
    // The gift is sent from the table: a notice too long for the title bar of a narrow screen says so, and moves as
    // the screen takes another shape.
    const QSize own = Window().size();
    // The screen is made narrow before the tap, so the notice first appears in the tightest shape
    // and then has to adapt to wider ones.
    Resize({960, 720});
    Advance(0.5);
    Tap(GoOf(MissionType::SendGift));
    WaitForText(Text("MISSION.GAME_TABLE_NOTIFICATION.ALREADY_IN_GAME"));
    for (const QSize shape : {QSize(960, 720), QSize(1080, 720), own}) {
        // The trace adds the shape to each failure below, including those reported inside the
        // helper.
        SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
        Resize(shape);
        Advance(0.6);
        ExpectNoticeLeavesReadable(*this, "Missions/TitleBar", Text("MISSION.TITLE"));
        for (const char* tab : {"MISSION.TAB.DAILY", "MISSION.TAB.BEGINNER", "MISSION.ENDS_IN"}) {
            ExpectNoticeLeavesReadable(*this, "Missions", Text(tab));
        }
        // The countdown beside the tabs keeps running in sight.
        ExpectNoticeLeavesReadable(*this, "Missions", Get<Label>("Missions/Countdown")->Text());
        for (MissionListItem* row : All<MissionListItem>()) {
            const Label* line = Require(row->findChild<Label*>("Description"), "A description");
            // A description that is hidden has nothing to keep readable.
            if (line->isVisible()) ExpectNoticeLeavesReadable(*this, "Missions", line->Text());
        }
    }
    Screenshot("rewards-missions-gift-at-a-table");
    // The Go of this mission leads nowhere while the player sits at a table: the notice is the
    // whole answer.
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Missions);
}

}  // namespace
}  // namespace tessel::rewards
