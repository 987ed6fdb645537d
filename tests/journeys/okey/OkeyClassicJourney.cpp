#include "games/okey/popovers/DiscardedTilesPopover.h"
#include "games/okey/popovers/GoPairPopover.h"
#include "games/okey/rules/Tile.h"
#include "journeys/okey/OkeyTable.h"
#include "platform/system/Preferences.h"
#include "support/ShownTexts.h"
#include "support/TopButtons.h"

namespace tessel::okey {
namespace {

class OkeyClassicJourney : public OkeyTable {
protected:
    void Deal(Tiles hand, Tiles stack = {}) {
        // The okey is the black 13.
        script.deals = {{.hands = {std::move(hand)}, .ground = {Black(12)}, .stock = std::move(stack)}};
        SitDown(GAME_TYPES::OKEY_CLASSIC);
    }

    /// The reminder lies on the screen, keeps a gap to the chat button, and leaves every well in sight, the one that
    /// the tile goes to next above all, the rack's buttons, and the other tiles and the seats' photos.
    void ExpectReminderClear() {
        const QRectF reminder = Scene::CanvasBounds(Get<UITooltip>("FakeOkeyReminder")->rect);
        const QRectF chat = Scene::CanvasBounds(Find("Chat")).adjusted(-12, -12, 12, 12);
        EXPECT_FALSE(reminder.intersects(chat));
        for (const QString sort : {"SortRuns", "SortPairs"})
            EXPECT_FALSE(reminder.intersects(Scene::CanvasBounds(Find(sort)))) << sort.toStdString();
        // Inside the screen, with a margin to its edges.
        EXPECT_TRUE(Scene::CanvasBounds(Find("Cards")).adjusted(6, 6, -6, -6).contains(reminder));
        for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"})
            EXPECT_FALSE(reminder.intersects(Scene::CanvasBounds(Find(pile + "/Well")))) << pile.toStdString();
        // The other fake okey, which the reminder tells of as well, may lie next to the one that it points at.
        for (const int tile : me.Hand()) {
            if (Tile::IsFakeOkey(tile)) continue;
            EXPECT_FALSE(reminder.intersects(Scene::CanvasBounds(me.Card(tile)))) << tile;
        }
        for (const QString seat : {"SeatNear", "SeatRight", "SeatFar", "SeatLeft"})
            EXPECT_FALSE(reminder.intersects(Scene::CanvasBounds(Find(seat + "/Photo")))) << seat.toStdString();
    }

    /// Whether the reminder's tail ends at the tile, or the stalk that it stands on rises from the tile's top.
    bool ReminderPointsAt(int tile) {
        const QRectF bounds = Scene::CanvasBounds(me.Card(tile)).adjusted(-1, -1, 1, 1);
        if (bounds.contains(Scene::CanvasPosition(Find("FakeOkeyReminder")).toPointF())) return true;
        // Canvas y runs upwards: a bound's bottom() is its upper edge.
        const QPointF top(bounds.center().x(), bounds.bottom() - 1);
        return std::ranges::any_of(QStringList{"ReminderStalk", "ReminderElbow"}, [&](const QString& part) {
            return IsShown(part) && Scene::CanvasBounds(Find(part)).adjusted(-1, -1, 1, 1).contains(top);
        });
    }

    /// Whether the tile wears the star of the tile drawn last.
    bool IsNewTile(int tile) {
        const auto* star = Require(me.Card(tile)->findChild<QQuickItem*>("NewMark"), "the new tile's star");
        return star->isVisible();
    }

    const Tiles ordinaryHand{Red(1),  Blue(5),    Orange(9), Red(2),         Blue(6),  Orange(10), Red(3),
                             Blue(7), Orange(11), Black(4),  Twin(Black(4)), Black(9), Red(12),    Blue(1)};
    const Tiles winningHand{Red(1),     Red(2),     Red(3),     Red(4), Blue(3), Blue(4),  Blue(5), Orange(10),
                            Orange(11), Orange(12), Orange(13), Red(8), Blue(8), Black(8), Black(2)};
};

// While the table fills, the cups' tip that shows by itself hides none of the empty seats, in any shape.
TEST_F(OkeyClassicJourney, TheCupsTipLeavesTheSeatsBeingFilledInSight) {
    script.fillsSeats = false;
    SignIn();
    QuickPlayRequest(GAME_TYPES::OKEY_CLASSIC, JoinPath::quick_play_from_lobby).Send();
    WaitForMenu(Menus::GameTable);
    WaitFor([&] { return Get<UITooltip>("CupsTip")->IsOn(); }, "the cups' tip");
    Advance(0.3);
    Screenshot("okey-filling-cups-tip");
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        Resize(shape);
        Advance(0.3);
        const std::optional<QRectF> tip =
            ExpectTipClear(*this, Get<UITooltip>("CupsTip")->IsOn() ? "" : "TeamCups", "CupsTip");
        for (const QString pile : {"RightPile", "FarPile", "LeftPile"}) {
            const QQuickItem* well = Find(pile + "/Well");
            if (!tip || !IsInSight(well)) continue;
            EXPECT_FALSE(tip->intersects(Scene::CanvasBounds(well)))
                << pile.toStdString() << ", " << Spelt(Scene::CanvasBounds(well)) << " under " << Spelt(*tip);
        }
        Screenshot("okey-filling-cups-tip-" + QString::number(shape.width()));
        WaitFor([&] { return !Get<UITooltip>("CupsTip")->IsOn(); }, "the tip to go", 10);
    }
}

// The stakes' tips hang under the table's information where they leave every well in sight, the left seat's under the
// panel too, in every shape.
TEST_F(OkeyClassicJourney, TheStakesTipsLeaveTheWellsInSight) {
    Deal(ordinaryHand);
    // The banner that names the round, which the tips give way to while it shows, has gone.
    WaitFor([&] { return !IsShown("RoundBanner"); }, "the round's banner to go");
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        Resize(shape);
        Advance(0.3);
        for (const QString tap : {"PrizeTip", "PotTip"}) {
            WaitFor([&] { return !Get<UITooltip>("InfoTip")->IsOn(); }, "the tip to go", 10);
            const std::optional<QRectF> tip = ExpectTipClear(*this, tap);
            ASSERT_TRUE(tip);
            for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"}) {
                const QRectF well = Scene::CanvasBounds(Find(pile + "/Well"));
                EXPECT_FALSE(tip->intersects(well)) << tap.toStdString() << ": " << pile.toStdString() << ", "
                                                    << Spelt(well) << " under " << Spelt(*tip);
            }
            Screenshot("okey-stakes-tip-" + QString::number(shape.width()));
        }
    }
}

TEST_F(OkeyClassicJourney, TakingDrawingAndDiscarding) {
    script.firstStarter = 4;
    Deal(ordinaryHand);
    EXPECT_TRUE(HasGroup({Red(1), Red(2), Red(3)}));
    EXPECT_TRUE(HasGroup({Orange(9), Orange(10), Orange(11)}));
    EXPECT_TRUE(IsShown("Stack/Glow") && IsShown("LeftPile/Glow"));
    EXPECT_FALSE(IsShown("DrawNote"));
    Screenshot("okey-classic-dealt");

    me.DiscardByDoubleTap(Red(12));
    WaitForText(Text("OKEY.TOOK_CARD_BEFORE_PLAY"));
    EXPECT_TRUE(server.Received("playcard").empty());

    const int offered = me.Discards(4).back();
    EXPECT_EQ(me.TakeFromLeft(), offered);
    EXPECT_TRUE(me.Discards(4).empty());
    EXPECT_TRUE(IsShown("MyPile/Glow"));
    me.DiscardByDoubleTap(Red(12));
    EXPECT_EQ(server.Received("playcard").back().Get<int>("cardId"), Red(12));

    // The others draw and discard in turn.
    me.WaitForMove();
    const int stackSize = std::stoi(TextOf("DeckSize"));
    EXPECT_LT(stackSize, 48);
    EXPECT_EQ(me.Discards(4).size(), 1);
    const int drawn = me.Draw();
    EXPECT_EQ(std::stoi(TextOf("DeckSize")), stackSize - 1);
    Screenshot("okey-classic-drawn");
    ExpectReadableInEveryShape(*this, "TableInfo");
    ExpectTopButtonsInOneRow(*this, 6);
    EXPECT_TRUE(IsNewTile(drawn));
    me.Discard(drawn);
    EXPECT_EQ(me.Discards(1).back(), drawn);
    EXPECT_FALSE(IsNewTile(drawn));
    EXPECT_EQ(me.Hand().size(), 14);
    EXPECT_TRUE(RackHoldsWholeHand());

    // A discard that the server tells twice is still one tile on the pile and in its list.
    const okey::Tiles pile = me.Discards(1);
    server.Player().Push("playcard", {{"cardId", drawn}, {"currentPlayerId", 1}, {"nextPlayerId", 2}});
    Advance(0.5);
    EXPECT_EQ(me.Discards(1), pile);

    // The tile leaves the rack at once, before the server has told its discard, and the star stays behind.
    const int next = me.Draw();
    server.faults.ignoredCommands = {"playcard"};
    me.Discard(next);
    EXPECT_FALSE(IsNewTile(next));
}

// Players run a window that they can resize in the middle of a game, from the widest rack to the narrowest too.
TEST_F(OkeyClassicJourney, EveryTileFollowsTheWindowToItsNewShape) {
    const QSize widest(1600, 720);
    const QSize narrowest(960, 720);
    Resize(widest);
    script.firstStarter = 4;
    Deal(ordinaryHand);
    ExpectEveryTileInItsPlace();
    const auto toTheLastCell = [&] { me.Move(Black(9), me.Cell(1, me.Rack().ColumnCount() - 1)); };

    // A tile at the end of the widest rack, where the narrowest has no cell, moves to the end of the narrowest. The
    // others keep their cells.
    toTheLastCell();
    std::map<int, std::optional<SlotIndex>> cells;
    for (const int tile : me.Hand()) cells[tile] = me.Rack().IndexOnSlot(me.Card(tile));
    Resize(narrowest);
    me.Settle();
    ExpectEveryTileInItsPlace();
    EXPECT_TRUE(RackHoldsWholeHand());
    cells[Black(9)] = SlotIndex(1, me.Rack().ColumnCount() - 1);
    for (const int tile : me.Hand()) EXPECT_EQ(me.Rack().IndexOnSlot(me.Card(tile)), cells[tile]) << tile;
    Screenshot("okey-classic-resized-narrowest");

    // What a sort can undo goes with the cells that held it.
    Resize(widest);
    me.Settle();
    toTheLastCell();
    Press("SortRuns/Sort");
    EXPECT_TRUE(IsShown("SortRuns/Undo"));
    Resize(narrowest);
    me.Settle();
    EXPECT_TRUE(IsShown("SortRuns/Sort"));
    EXPECT_FALSE(IsShown("SortRuns/Undo"));

    // A tile under the finger while the window changes lands where it is dropped.
    me.Lift(Blue(1));
    Resize({1280, 720});
    const SlotIndex free = me.Rack().FindBestSlotIndex().value();
    me.DropAt(me.Rack().GetSlotPos(free));
    EXPECT_EQ(me.Rack().IndexOnSlot(me.Card(Blue(1))), free);

    for (const QSize shape : QList<QSize>{{1080, 720}, {1100, 777}, {1600, 720}}) {
        SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
        Resize(shape);
        me.Settle();
        ExpectEveryTileInItsPlace();
    }
    EXPECT_TRUE(RackHoldsWholeHand());
    me.TakeFromLeft();
    me.Discard(Black(9));
    EXPECT_EQ(server.Received("playcard").back().Get<int>("cardId"), Black(9));
    Resize(narrowest);
    me.Settle();
    ExpectEveryTileInItsPlace();
    EXPECT_EQ(me.Discards(1).back(), Black(9));
}

// A fake okey drawn into the rack's first cell, while the stakes' tip shows: the reminder, which the table's top panel
// is drawn over, leaves that panel in sight, so that nothing of it hides its words.
TEST_F(OkeyClassicJourney, TheReminderOfAFakeOkeyDrawnIntoTheFirstCellLeavesTheTopPanelInSight) {
    script.firstStarter = 4;
    Deal(ordinaryHand, {Card::FakeOkey});
    // The first cell made free, the stakes' tip opened at a touch, the tile drawn goes there.
    for (const int tile : me.Hand()) {
        if (me.Rack().IndexOnSlot(me.Card(tile)) == SlotIndex(0, 0))
            me.Move(tile, me.Cell(1, me.Rack().ColumnCount() - 1));
    }
    Tap("PrizeTip");
    Advance(0.3);
    EXPECT_EQ(me.DrawTo(me.Cell(0, 0)), Card::FakeOkey);
    ASSERT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    ASSERT_EQ(me.Rack().IndexOnSlot(me.Card(Card::FakeOkey)), SlotIndex(0, 0));
    // Once the reminder has moved out of the tip's way.
    Advance(0.6);
    ASSERT_TRUE(Get<UITooltip>("InfoTip")->IsOn());
    ASSERT_TRUE(Get<UITooltip>("FakeOkeyReminder")->IsOn());
    const QRectF reminder = Scene::CanvasBounds(Get<UITooltip>("FakeOkeyReminder")->rect);
    for (const QString name : {"TableInfo", "ScoreStrip", "TeamCups", "SideMenu", "TopButtons", "RoundBanner"}) {
        for (const QQuickItem* item : Scene::Subtree(Find("TopPanel")->parentItem())) {
            if (item->objectName() != name || !item->isVisible() || item->opacity() <= 0) continue;
            const QRectF bounds = Scene::CanvasBounds(item);
            EXPECT_FALSE(reminder.intersects(bounds))
                << name.toStdString() << ", " << Spelt(bounds) << " under " << Spelt(reminder);
        }
    }
    // Nor the plates that name the seats, the near one's beside the rack above all.
    for (const QString seat : {"SeatNear", "SeatRight", "SeatFar", "SeatLeft"}) {
        const QRectF plate = Scene::CanvasBounds(Find(seat + "/NamePlate"));
        EXPECT_FALSE(reminder.intersects(plate)) << seat.toStdString() << ", " << Spelt(plate);
    }
    ExpectReminderClear();
    Screenshot("okey-classic-fake-okey-first-cell");
}

TEST_F(OkeyClassicJourney, ArrangingSortingAndUndoing) {
    script.firstStarter = 4;
    Deal(ordinaryHand, {Card::FakeOkey});

    me.Move(Black(9), me.PlaceOf(Red(2)));
    EXPECT_EQ(me.Rack().FindGroupByCard(Black(9))->at(1), Black(9));
    EXPECT_EQ(me.Rack().FindGroupByCard(Black(9))->at(2), Red(2));
    me.Move(Black(9), me.Cell(1, 15));
    me.MoveGroup(Orange(10), me.Cell(1, 11));
    EXPECT_EQ(me.Rack().IndexOnSlot(me.Card(Orange(10))), SlotIndex(1, 11));
    EXPECT_TRUE(HasGroup({Orange(9), Orange(10), Orange(11)}));

    Press("SortRuns/Sort");
    const TileGroups runs = me.Groups();
    EXPECT_TRUE(HasGroup({Red(1), Red(2), Red(3)}));
    Press("SortPairs/Sort");
    EXPECT_TRUE(HasGroup({Black(4), Twin(Black(4))}));
    EXPECT_TRUE(RackHoldsWholeHand());
    Screenshot("okey-classic-pairs");
    Press("SortPairs/Undo");
    EXPECT_EQ(me.Groups(), runs);

    // A move ends the chance to undo.
    Press("SortPairs/Sort");
    EXPECT_EQ(me.Draw(), Card::FakeOkey);
    EXPECT_FALSE(IsShown("SortPairs/Undo"));
    EXPECT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    EXPECT_TRUE(RackHoldsWholeHand());
    WaitForTableAtRest(*this);
    // On a narrow screen the tile lands in the rack's lower row, under the upper one's tiles.
    ExpectReminderClear();
    Screenshot("okey-classic-fake-okey");
}

// At the right end of the lower row the rack ends beside the tile and the upper row's tiles stand above it.
TEST_F(OkeyClassicJourney, TheReminderOfAFakeOkeyAtTheEndOfTheLowerRowStandsOnItsLeft) {
    script.firstStarter = 4;
    Deal(ordinaryHand, {Card::FakeOkey});
    const SlotIndex end(1, me.Rack().ColumnCount() - 1);
    EXPECT_EQ(me.DrawTo(me.Rack().GetSlotPos(end)), Card::FakeOkey);
    EXPECT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    WaitForTableAtRest(*this);
    EXPECT_EQ(me.Rack().IndexOnSlot(me.Card(Card::FakeOkey)), end);
    ExpectReminderClear();
    Screenshot("okey-classic-fake-okey-at-the-end");
}

// Both fake okeys come in the deal: the reminder points at the first on the rack, row by row, from the deal on.
TEST_F(OkeyClassicJourney, AFakeOkeyInTheDealIsPointedAtFromTheStart) {
    Tiles hand = ordinaryHand;
    hand.back() = Card::FakeOkey;
    hand[11] = Twin(Card::FakeOkey);
    Deal(hand);
    EXPECT_EQ(Preferences::GetInt("fake_okey_reminder_shown_count"), 1);
    ASSERT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    WaitForTableAtRest(*this);
    Tiles fakes;
    for (const CardActor* tile : me.Rack().CardActors()) {
        if (Tile::IsFakeOkey(tile->Id())) fakes.push_back(tile->Id());
    }
    ASSERT_EQ(fakes.size(), 2);
    EXPECT_TRUE(ReminderPointsAt(fakes[0]));
    EXPECT_FALSE(ReminderPointsAt(fakes[1]));
    ExpectReminderClear();
    Screenshot("okey-classic-fake-okey-dealt");
}

// After five showings on this device, a dealt fake okey is no longer pointed at.
TEST_F(OkeyClassicJourney, AFakeOkeyInTheDealAfterFiveRemindersIsNotPointedAt) {
    Launch();
    Preferences::SetInt("fake_okey_reminder_shown_count", 5);
    Tiles hand = ordinaryHand;
    hand.back() = Card::FakeOkey;
    Deal(hand);
    me.Settle();
    const auto* reminder = qobject_cast<UITooltip*>(Find("FakeOkeyReminder"));
    EXPECT_FALSE(reminder && reminder->IsOn());
    EXPECT_FALSE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    EXPECT_EQ(Preferences::GetInt("fake_okey_reminder_shown_count"), 5);
}

TEST_F(OkeyClassicJourney, AWrongFinishReturnsTheTileAndARightOneWins) {
    Deal(winningHand);
    me.Finish(Blue(8));
    WaitForText(Text("OKEY.FINISH_FAILED"));
    EXPECT_TRUE(server.Received("tryfinishgame").empty());
    EXPECT_TRUE(RackHoldsWholeHand());

    Press("SortRuns/Sort");
    me.Lift(Black(2));
    EXPECT_TRUE(IsShown("FinishNote"));
    // The notice of the failed finish leaves readable where to drop the tile.
    ExpectNoticeLeavesReadable(*this, "FinishNote", Text("OKEY.HINT.FINISH"));
    // Under the far seat it takes the width left of the corner's buttons before it wraps.
    ExpectNoticeInFewLines(*this, 2);
    // It keeps off the wells there too, where the others' last tiles lie.
    const QRectF notice = Scene::CanvasBounds(Find("toast"));
    for (const char* well : {"LeftPile/Well", "FarPile/Well", "RightPile/Well"}) {
        EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(Find(well)))) << well;
    }
    Screenshot("okey-classic-finishing");
    me.DropAt(Scene::CanvasPosition(Find("Stack")));
    EXPECT_EQ(server.Received("tryfinishgame").back().Get<int>("finishedCardId"), Black(2));
    me.WaitUntil(IsResultShown, "the result");
    WaitForMenu(Menus::GameResult);
    Screenshot("okey-classic-result");
}

TEST_F(OkeyClassicJourney, TheServerRefusesAFinishAndTheTurnGoesOn) {
    server.ReplaceCommand("tryfinishgame", [](devserver::Account& sender, const SFSObject&) {
        sender.Push("tryfinishgamefailed", {{"playerId", 1}});
    });
    Deal(winningHand);
    me.Finish(Black(2));
    WaitForText(Text("OKEY.FINISH_FAILED"));
    EXPECT_TRUE(RackHoldsWholeHand());
    me.Discard(Black(2));
    EXPECT_EQ(server.Received("playcard").size(), 1);
}

TEST_F(OkeyClassicJourney, AFinishThatWaitsForItsAnswerKeepsItsTileOnTheFinishPileInEveryShape) {
    Deal(winningHand);
    ExpectAFinishThatWaitsToFollowEveryShape(Black(2), "okey-classic-finish-waiting");
    me.Discard(Black(2));
    EXPECT_EQ(server.Received("playcard").size(), 1);
}

TEST_F(OkeyClassicJourney, GoingForPairsRevealsEveryDiscardAndForbidsRuns) {
    Deal(winningHand);
    Press("GoPair");
    // The round's banner stays above the question, where it would read as its title, in every shape.
    ASSERT_TRUE(IsShown("RoundBanner"));
    const QSize usual = Window().size();
    for (const QSize size : {QSize(960, 720), QSize(1600, 720), usual}) {
        Resize(size);
        // As a table opened in that shape would place them.
        for (GoPairUIUpdater* pairs : All<GoPairUIUpdater>()) pairs->SetOkeyVersion(true);
        Advance(0.1);
        const QRectF banner = Scene::CanvasBounds(Find("RoundBanner"));
        EXPECT_FALSE(banner.intersects(Scene::CanvasBounds(Find("GoPairQuestion")))) << size.width();
    }
    ExpectNoWordLeftAloneInEveryShape(*this, "GoPairQuestion/Warning");
    Screenshot("okey-classic-go-pair");
    Press("GoPairQuestion/Yes");
    EXPECT_TRUE(IsShown("SeatNear/PairMark"));
    me.Finish(Black(2));
    EXPECT_TRUE(server.Received("tryfinishgame").empty());

    me.PassUntil([this] { return me.Discards(4).size() == 3; }, "three discards");
    me.WaitForMove();
    Tiles listed;
    for (const DiscardedTilesItem* item : All<DiscardedTilesItem>(Find("LeftPileList"))) listed.push_back(item->Id());
    EXPECT_TRUE(std::ranges::is_permutation(listed, me.Discards(4)));
    EXPECT_EQ(me.Game().LeftThrowDeck()->Items().size(), 2);
    Screenshot("okey-classic-discards");

    Press("HideDiscards");
    EXPECT_FALSE(IsShown("LeftPileList"));
    Press("ShowDiscards");
    EXPECT_TRUE(IsShown("FarPileList"));

    server.Player().Push("stackjoinedtodeck", {{"deckSize", 61}});
    WaitFor([this] { return TextOf("DeckSize") == "61"; }, "the refilled stack");
    EXPECT_EQ(All<CardActor>().size(), 14);
    EXPECT_TRUE(IsShown("ShowDiscards"));
}

TEST_F(OkeyClassicJourney, ATurnThatRunsOutIsPlayedForMeAndCannotBeUndone) {
    Launch();
    Preferences::SetInt("okey_draw_info", 4);
    Preferences::SetInt("fake_okey_reminder_shown_count", 5);
    script.firstStarter = 4;
    script.turnMs = 8000;
    Deal(ordinaryHand, {Card::FakeOkey, Twin(Card::FakeOkey)});
    EXPECT_TRUE(IsShown("DrawNote"));
    Screenshot("okey-classic-worded-hint");

    Press("SortPairs/Sort");
    me.WaitUntil([this] { return !me.Discards(1).empty(); }, "my time to run out");
    me.Settle();
    EXPECT_FALSE(IsShown("SortPairs/Undo") || IsShown("DrawNote"));
    EXPECT_EQ(Preferences::GetInt("fake_okey_reminder_shown_count"), 5);
    EXPECT_EQ(me.Hand().size(), 14);
    EXPECT_TRUE(RackHoldsWholeHand());
}

TEST_F(OkeyClassicJourney, ATakeFromAPileThatLooksEmptyStillMovesTheNamedTile) {
    // Seen from here, nobody has discarded yet, as if those messages were missed.
    Deal(winningHand);
    ASSERT_TRUE(me.Game().LeftThrowDeck()->Items().isEmpty());
    server.Player().Push("takecardfromplayer", {{"currentPlayerId", 1}, {"cardId", Orange(5)}});
    WaitFor([this] { return std::ranges::count(me.Rack().SelectedCardsIDs(), Orange(5)) == 1; },
            "the taken tile on my rack");
    EXPECT_EQ(me.Rack().SelectedCardsIDs().size(), 16);

    server.Player().Push("takecardfromplayer", {{"currentPlayerId", 2}, {"cardId", Blue(13)}});
    me.Settle();
    EXPECT_EQ(std::ranges::count(All<CardActor>(), Blue(13), &CardActor::Id), 0);
    EXPECT_EQ(me.Rack().SelectedCardsIDs().size(), 16);
}

TEST_F(OkeyClassicJourney, OtherPlayersFinishAHandAndTheNextIsDealt) {
    script.roundCount = 2;
    script.pace = 0.3;
    SitDown(GAME_TYPES::OKEY_CLASSIC);
    me.PassUntil(IsResultShown, "the end of the hand");
    me.WaitForMove();
    EXPECT_FALSE(IsResultShown());
    EXPECT_TRUE(RackHoldsWholeHand());
    EXPECT_TRUE(IsShown("SortRuns/Sort"));
}

}  // namespace
}  // namespace tessel::okey
