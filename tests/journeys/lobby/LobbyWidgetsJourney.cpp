/*
 * Tries small lobby widgets one at a time, mostly by placing a piece of QML over the entered lobby
 * and driving it through its methods or by taps. Values seeded before the lobby is entered, such
 * as the balance or a delay, are what the widgets are then measured against. The ranking test
 * brings its own data and row type, and since that row carries Q_OBJECT in a .cpp file, the
 * generated .moc has to be included at the end.
 */
#include "journeys/lobby/LobbyJourney.h"
#include "lobby/leaderboard/LeaderboardLoader.h"
#include "lobby/room_selection/RoomSelectionParts.h"
#include "ui/features/DelayedButton.h"
#include "ui/features/LevelBarrierItem.h"
#include "ui/features/TimedEventItem.h"
#include "ui/products/BetController.h"

namespace tessel::lobby {

// Thirty entries whose values don't matter, as the rows print only their place. The highlight is a
// zero-based index, so 12 stands for place 13.
struct Ranking : IInfinityResponse<int> {
    const std::vector<int>& InfinityItems() const override { return entries; }
    bool HighlightAvailable() const override { return true; }
    int HighlightIndex() const override { return 12; }

    std::vector<int> entries = std::vector<int>(30);
};

class RankRow : public Label, public IInfinityBaseItem<Ranking> {
    Q_OBJECT

public:
    void Load(const Ranking&, int index, const AdditionalParams&) override { SetText(QString::number(index + 1)); }
};

TEST_F(LobbyJourney, TheBetStepperStaysInsideItsList) {
    server.Seed(R"({"variables": {"coin:double": 4999}})");
    EnterLobby();
    auto* bets = Place<BetController>("BetControllerPrefab { y: 300 }");
    // A share of the balance comes as a float: 0.02 of 250,000 reaches 5,000 even though it reads 4,999.9998.
    const double share = double(0.02f) * 250'000;
    // A reference under the list gives the first bet, one above it the last, and 2,000, between
    // two bets, stays on 1,000.
    for (const auto& [reference, index] : {std::pair{50.0, 0}, {500.0, 1}, {2000.0, 2}, {9000.0, 3}, {share, 3}}) {
        bets->SetBetAmounts({100, 500, 1000, 5000}, reference);
        EXPECT_EQ(bets->CurrentIndex(), index);
    }
    QList<qint64> heard;
    // Added after the loop, so only the three steps below are heard. Increasing at the last bet
    // stays there and still reports 5,000, the maximum drops to 1,000 because the balance is
    // 4,999, and decreasing gives 500.
    bets->OnBetIndexChange.AddListener(this, [&heard](int, qint64 amount) { heard.append(amount); });
    Tap("IncreaseBet");
    bets->SetMaxBetValue();
    Tap("DecreaseBet");
    EXPECT_THAT(heard, testing::ElementsAre(5000, 1000, 500));
}

TEST_F(LobbyJourney, BarriersCountdownsAndDelaysFollowTheServer) {
    server.Seed(
        R"({"settings": {"appConfigs": {"dat": 2000}, "specialLeaderBoard": {"specialLeaderBoardTTL:long": 90000}}})");
    EnterLobby();
    auto* barrier =
        Place<LevelBarrierItem>("LevelBarrierItem { lockedItems: [lock]; Item { id: lock; objectName: 'Barred' } }");
    barrier->UpdateItem(12);
    EXPECT_TRUE(IsShown("Barred"));
    // A single level-up must open the barrier at 12, without another call to UpdateItem.
    Hall().LevelUp(server.Player());
    WaitUntilGone("Barred");

    auto* delay = Place<DelayedButton>("DelayedButton { buttons: [ok]; Button { id: ok; objectName: 'Held' } }");
    delay->StartTimer();
    // The seeded 2000 is in milliseconds: the button is still held after 1.8 seconds and free
    // after 2.2.
    Advance(1.8);
    EXPECT_FALSE(Get<Button>("Held")->IsUsable());
    Advance(0.4);
    EXPECT_TRUE(Get<Button>("Held")->IsUsable());

    auto* event = Place<TimedEventItem>(
        "TimedEventItem { autoStart: true; featureNames: ['SpecialLeaderboard']; countDownText: clock;"
        "  BodyText { id: clock; objectName: 'EventClock' } }");
    // Of the seeded 90 seconds at least 5 have gone by, 3 of them in EnterLobby, so the clock
    // stands in the 1:20s.
    EXPECT_THAT(TextOf("EventClock"), testing::StartsWith("00:01:2"));
    Skip(90);
    EXPECT_FALSE(event->property("isRunning").toBool());
}

TEST_F(LobbyJourney, ASwipeChangesTheFamilyAndStretchedTilesAreSqueezed) {
    EnterLobby();
    const QVector2D tab = Scene::CanvasPosition(Find("AllTab"));
    Drag(tab, tab + QVector2D(200, 0));
    EXPECT_TRUE(IsShown("Game_SOLO") && !IsShown("Game_OKEY_101"));

    auto* row = Place<QQuickItem>(
        "Item { SpecialLayoutElement { layoutGroup: row; usedLayout: 'HORIZONTAL' } Row { id: row; objectName: 'Tiles';"
        "  Item { width: 300; height: 100 } Item {} Item {} } }");
    Advance(0.2);
    EXPECT_EQ(Scene::FindByName(row, "Tiles")->property("spacing").toInt(), -300);

    // It starts hidden, so the text is seen only if Show also reveals the item.
    auto* info =
        Place<RoomSelectionInfo>("RoomSelectionInfo { visible: false; infoText: line; BodyText { id: line } }");
    info->Show("ROOM_SELECTION.NO_ROOMS");
    EXPECT_TRUE(Sees(Text("ROOM_SELECTION.NO_ROOMS")));
}

// The first visit slides the row to its end and back; a tab chosen meanwhile stops it where the tab puts it.
TEST_F(LobbyJourney, TheScrollHintGivesWayToATabChosenMeanwhile) {
    // EnterLobby would wait until the hint is over, so this only signs in and catches the row
    // while it slides.
    SignIn();
    auto* row = Get<ScrollView>("GameList");
    WaitFor([row] { return row->HorizontalPosition() > 0.2f; }, "the row to slide");
    Tap("BatakTab");
    // A hint that kept running would move the row in a later frame, which one check right after
    // the tap could miss.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        ASSERT_EQ(row->HorizontalPosition(), 0) << "frame " << frame;
    }
    Tap("Game_BIDDING/QuickPlay");
    EXPECT_EQ(Await("quickplay").Get<int>("gameType"), 2);
}

TEST_F(LobbyJourney, ARankingFillsItsTopRowsAndThenScrollsToMe) {
    EnterLobby();
    // The type must be registered before the QML that imports Probes is loaded.
    qmlRegisterType<RankRow>("Probes", 1, 0, "RankRow");
    auto* list = Place<RecyclingList>("import Probes\nListPane { width: 200; height: 200; rowTemplate: RankRow {} }");
    RankRow first, second;
    LeaderboardLoader<RankRow, Ranking> loader({&first, &second}, list, false);
    loader.SetInfinityResponse(std::make_shared<Ranking>());
    loader.LoadItems(list, {}, [] { return true; });
    // No time has passed yet, so only the first of the top rows is filled.
    EXPECT_TRUE(first.Text() == "1" && second.Text().isEmpty());
    Advance(1.2);
    // The two top rows take places 1 and 2, which leaves 28 of the 30 to the list.
    EXPECT_EQ(list->count, 28);
    // My place, 13, is the list's row 10 once the top two are taken off. The list stops one row
    // earlier, so place 12 is on top and mine is right below it.
    EXPECT_EQ(list->VisibleRows<Label>().first()->Text(), "12");
}

}  // namespace tessel::lobby

#include "LobbyWidgetsJourney.moc"
