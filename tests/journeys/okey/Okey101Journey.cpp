#include "app/toasts/InGameNotification.h"
#include "games/okey/areas/CellController.h"
#include "journeys/okey/OkeyTable.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/system/Preferences.h"
#include "support/ShownTexts.h"
#include "support/TipClear.h"
#include "support/TopButtons.h"
#include "ui/tooltip/UITooltip.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace tessel::okey {
namespace {

constexpr int okeyTile = Black(2);
constexpr int indicator = Black(1);
/// The numeral's ink, stroke included, spans 84 of the tile art's 136 units of height.
constexpr double numeralShare = 84.0 / 136;
/// What a player reads at arm's length, in pixels of a window 720 high.
constexpr double smallestNumeral = 16;

class Okey101Journey : public OkeyTable {
protected:
    /// The rack's slots that my tiles hold, as (row, column).
    std::set<std::pair<int, int>> TakenSlots() {
        std::set<std::pair<int, int>> taken;
        for (const int tile : me.Hand()) {
            if (const auto place = me.Rack().IndexOnSlot(me.Card(tile))) taken.emplace(place->Row, place->Column);
        }
        return taken;
    }

    /// My left neighbour opens for 102 and discards. I hold 103, and tiles that fit their groups.
    void SitDownAfterAnOpening(int toDraw = Black(4)) {
        const Tiles mine{Red(10),   Red(11),      Red(12),   Red(13),  Blue(10), Blue(11),         Blue(12),
                         Orange(7), Orange(8),    Orange(9), Black(7), Black(8), Twin(Orange(12)), Twin(Blue(10)),
                         Red(1),    Twin(Red(1)), Red(4),    Blue(2),  Blue(5),  Orange(3),        Twin(Orange(3))};
        const Tiles neighbours{Orange(11),     okeyTile,       Orange(13),      Black(9), Black(10),     Black(11),
                               Twin(Blue(11)), Twin(Blue(12)), Blue(13),        Red(2),   Twin(Red(2)),  Red(5),
                               Twin(Red(5)),   Red(8),         Blue(1),         Blue(4),  Twin(Blue(4)), Blue(7),
                               Orange(1),      Orange(6),      Twin(Orange(6)), Black(5)};
        script.firstStarter = 4;
        script.deals = {{.hands = {mine, {}, {}, neighbours}, .ground = {indicator}, .stock = {toDraw}}};
        SitDown(GAME_TYPES::OKEY_101);
    }

    /// Seven runs of three and the black 13 to finish with; the okey, the red 10, is not among them.
    void SitDownWithAWholeHand() {
        Tiles hand{Black(13)};
        for (const int one : {Red(1), Twin(Red(1)), Blue(1), Twin(Blue(1)), Orange(1), Twin(Orange(1)), Black(1)}) {
            hand.insert(hand.end(), {one, one + 1, one + 2});
        }
        script.deals = {{.hands = {hand}, .ground = {Red(9)}}};
        SitDown(GAME_TYPES::OKEY_101);
    }

    void Open(const QString& button) {
        Tap(button);
        WaitFor("OpeningBanner");
        me.WaitForMove();
    }

    TileGroups Opened(const QString& area = "RunSetArea") { return Get<CellController>(area)->CardIdsBySlotGroup(); }
    bool IsOpened(const Tiles& group) { return std::ranges::count(Opened(), group) == 1; }
    bool IsLit(int tile) { return me.Card(tile)->Highlight() == CardActor::HIGHLIHTS::MELD; }

    /// The height of the smallest numeral on the opened tiles, in pixels of a window 720 high.
    double SmallestOpenedNumeral() {
        const double pixelsPerUnit = Stage::Current().CanvasScale() * 720 / Stage::Current().ScreenSize().y();
        std::vector<double> heights;
        for (const CardActor* tile : OpenedTiles()) heights.push_back(Scene::CanvasBounds(tile).height());
        EXPECT_FALSE(heights.empty());
        return heights.empty() ? 0 : std::ranges::min(heights) * pixelsPerUnit * numeralShare;
    }

    /// Neither the fake okey's reminder nor the stalk that may join it to its tile covers any of these, where shown.
    void ExpectReminderLeavesInSight(const QStringList& kept) {
        QList<QRectF> covered{Scene::CanvasBounds(Get<UITooltip>("FakeOkeyReminder")->rect)};
        for (const QString part : {"ReminderStalk", "ReminderElbow"})
            if (IsShown(part)) covered.append(Scene::CanvasBounds(Find(part)));
        for (const QString& item : kept) {
            // During my turn the seats fade out.
            if (!IsShown(item) || IsFaded(Find(item))) continue;
            for (const QRectF& part : covered)
                EXPECT_FALSE(part.intersects(Scene::CanvasBounds(Find(item)))) << item.toStdString();
        }
        // And the tiles that lie open on the table, which the player reads while he decides what to do with it.
        for (const CardActor* tile : OpenedTiles()) {
            for (const QRectF& part : covered)
                EXPECT_FALSE(part.intersects(Scene::CanvasBounds(tile))) << "an opened " << tile->Id();
        }
    }

    static bool IsFaded(const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (item->opacity() == 0) return true;
        }
        return false;
    }
    static std::string Name(const QQuickItem* item) {
        return (item->parentItem()->objectName() + '/' + item->objectName()).toStdString();
    }

    /// What shows of the areas of opened groups, and their tiles.
    QList<QRectF> OpenedLayout() {
        QList<QRectF> shown;
        for (QQuickItem* page : FindAll("OpenedAreas/Page")) shown << Scene::CanvasBounds(page);
        for (const CardActor* tile : OpenedTiles()) shown << Scene::CanvasBounds(tile);
        EXPECT_FALSE(shown.empty());
        return shown;
    }
    std::vector<const CardActor*> OpenedTiles() {
        const auto* runs = Get<CellController>("RunSetArea");
        const auto* pairs = Get<CellController>("PairArea");
        std::vector<const CardActor*> tiles;
        for (const CardActor* tile : All<CardActor>()) {
            if (runs->GetSlot(tile) || pairs->GetSlot(tile)) tiles.push_back(tile);
        }
        return tiles;
    }

    /// Neither the opened groups nor their tiles lie over the top panel's controls, the seats shown, the piles or the
    /// strip of facts over the rack, and every control of the top panel answers a touch.
    void ExpectTableUncovered() {
        QList<QRectF> uncovered;
        for (Button* control : All<Button>(Find("TopPanel"))) {
            EXPECT_TRUE(ReachablePoint(control)) << Name(control);
            // A small control's touch area reaches past what it draws.
            uncovered << Scene::CanvasBounds(control).intersected(Scene::CanvasBounds(control->parentItem()));
        }
        for (const QString seat : {"SeatRight", "SeatFar", "SeatLeft"}) {
            if (Find(seat)->opacity() == 0) continue;
            uncovered << Scene::CanvasBounds(Find(seat + "/Photo")) << Scene::CanvasBounds(Find(seat + "/Name"));
        }
        for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"}) {
            uncovered << Scene::CanvasBounds(Find(pile + "/Well"));
        }
        uncovered << Scene::CanvasBounds(Find("RoundInfo")) << Scene::CanvasBounds(Find("Rack/Board"));
        for (const QRectF& item : uncovered) {
            for (const QRectF& cover : OpenedLayout())
                EXPECT_FALSE(cover.intersects(item)) << Spelt(item) << " under " << Spelt(cover);
        }
    }

    /// Every seat that shows keeps its photo, its name and the microphone and gift beside them in sight: no well of
    /// discards, no list of them and no tile lies over any of these.
    void ExpectSeatsInSight() {
        QList<std::pair<std::string, QRectF>> over;
        for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"}) {
            over.append({pile.toStdString(), Scene::CanvasBounds(Find(pile + "/Well"))});
            if (const QQuickItem* list = Find(pile + "List"); list && IsInSight(list))
                over.append({pile.toStdString() + "List", Scene::CanvasBounds(list)});
        }
        for (const CardActor* tile : All<CardActor>()) {
            if (tile->isVisible() && !IsFaded(tile))
                over.append({"tile " + std::to_string(tile->Id()), Scene::CanvasBounds(tile)});
        }
        for (const QString seat : {"SeatLeft", "SeatRight", "SeatFar", "SeatNear"}) {
            if (!IsShown(seat) || IsFaded(Find(seat))) continue;
            for (const QString part : {"/Photo", "/NamePlate", "/Microphone", "/Gift"}) {
                const QQuickItem* shown = Find(seat + part);
                if (!shown || !IsInSight(shown)) continue;
                const QRectF bounds = Scene::CanvasBounds(shown);
                for (const auto& [name, item] : over)
                    EXPECT_FALSE(item.intersects(bounds)) << name << " " << Spelt(item) << " over "
                                                          << (seat + part).toStdString() << " " << Spelt(bounds);
            }
        }
    }

    /// Where each opened tile lies, by its id.
    std::map<int, QRectF> OpenedPlaces() {
        std::map<int, QRectF> places;
        for (const CardActor* tile : OpenedTiles()) places[tile->Id()] = Scene::CanvasBounds(tile);
        return places;
    }

    /// The opened groups lie where they lay then: my turn and the expanded view show them alike.
    void ExpectOpenedAsThen(const std::map<int, QRectF>& then) {
        const std::map<int, QRectF> now = OpenedPlaces();
        ASSERT_EQ(now.size(), then.size());
        for (const auto& [id, was] : then) {
            ASSERT_TRUE(now.contains(id)) << id;
            const QRectF is = now.at(id);
            EXPECT_TRUE(std::abs(is.x() - was.x()) < 0.5 && std::abs(is.y() - was.y()) < 0.5 &&
                        std::abs(is.width() - was.width()) < 0.5)
                << id << ": " << Spelt(is) << " against " << Spelt(was);
        }
    }

    /// The opened groups stay below the top panel and the far seat also while those make way during my turn, so that
    /// they climb neither onto the table's rim nor to the screen's edge.
    void ExpectGroupsBelowTheTop() {
        // Canvas y runs upwards: a bound's top() is its lower edge.
        double groupsTop = -1e9;
        for (const QRectF& item : OpenedLayout()) groupsTop = std::max(groupsTop, item.bottom());
        for (const QString top : {"TableInfo", "TopButtons", "SeatFar/Photo"})
            EXPECT_LT(groupsTop, Scene::CanvasBounds(Find(top)).top()) << top.toStdString();
    }

    /// My own opened points show, and no tile and no well of discards lies over them.
    void ExpectMyOpenedPointsUncovered() {
        const QQuickItem* points = Find("SeatNear/OpenedPoints");
        ASSERT_TRUE(points && points->isVisible());
        const QRectF bounds = Scene::CanvasBounds(points);
        QList<QRectF> over;
        for (const CardActor* tile : All<CardActor>()) {
            if (tile->isVisible() && !IsFaded(tile)) over << Scene::CanvasBounds(tile);
        }
        for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"}) {
            over << Scene::CanvasBounds(Find(pile + "/Well"));
        }
        for (const QRectF& item : over)
            EXPECT_FALSE(item.intersects(bounds)) << Spelt(item) << " over " << Spelt(bounds);
    }

    /// The top panel's stakes, with the cups that hang under them, and its buttons, as far as they show. A tip that
    /// opens from the stakes comes and goes, and keeps clear of the seats itself.
    QList<QRectF> TopPanelParts() {
        QList<QRectF> parts;
        for (QQuickItem* part : Scene::Subtree(Find("TableInfo"))) {
            bool isTip = false;
            for (const QQuickItem* up = part; up && !isTip; up = up->parentItem())
                isTip = qobject_cast<const UITooltip*>(up);
            if (!isTip && IsInSight(part) && part->width() > 0 && part->height() > 0)
                parts << Scene::CanvasBounds(part);
        }
        for (const QString control : {"SideMenu", "TopButtons"}) {
            if (IsInSight(Find(control))) parts << Scene::CanvasBounds(Find(control));
        }
        return parts;
    }

    /// The other seats' opened points show whole on the screen in numerals that read, off the round of the photo and
    /// the dealer's mark beside it, and under no well or list of discards, no tile, no opened group, no part of the top
    /// panel and none of the seat's other parts. Those of `expected` show; during my turn none do, with their seats.
    void ExpectOpenedPointsClear(const QStringList& expected) {
        const QRectF screen = Scene::CanvasBounds(Find("Cards"));
        QStringList seen;
        for (const QString seat : {"SeatLeft", "SeatRight", "SeatFar"}) {
            QQuickItem* points = Find(seat + "/OpenedPoints");
            if (!points || !points->isVisible() || IsFaded(points)) continue;
            seen << seat;
            const QRectF bounds = Scene::CanvasBounds(points);
            const std::string at = seat.toStdString() + " " + Spelt(bounds);
            EXPECT_TRUE(screen.contains(bounds)) << at;
            const std::vector<ShownText> numerals = ShownTextsIn(All<QQuickItem>(points), points);
            EXPECT_FALSE(numerals.empty()) << at;
            for (const ShownText& numeral : numerals) {
                EXPECT_GE(numeral.pixels, smallestNumeral) << at << " \"" << numeral.text.toStdString() << '"';
                EXPECT_FALSE(numeral.isCut) << at << " \"" << numeral.text.toStdString() << '"';
            }
            const QRectF photo = Scene::CanvasBounds(Find(seat + "/Photo"));
            const QPointF nearest(std::clamp(photo.center().x(), bounds.left(), bounds.right()),
                                  std::clamp(photo.center().y(), bounds.top(), bounds.bottom()));
            EXPECT_GT(QLineF(photo.center(), nearest).length(), photo.width() / 2) << at << " on the photo";
            // The dealer's mark and the gift keep their places also while hidden: the points keep off them either way.
            QList<QRectF> clear;
            for (QQuickItem* part : Scene::Subtree(Find(seat))) {
                if (QStringList{"Dealer", "Gift", "NamePlate"}.contains(part->objectName()))
                    clear << Scene::CanvasBounds(part);
            }
            EXPECT_EQ(clear.size(), 3) << at;
            for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"}) {
                clear << Scene::CanvasBounds(Find(pile + "/Well"));
                if (const QQuickItem* list = Find(pile + "List")) clear << Scene::CanvasBounds(list);
            }
            for (const CardActor* tile : All<CardActor>()) {
                if (tile->isVisible() && !IsFaded(tile)) clear << Scene::CanvasBounds(tile);
            }
            clear << OpenedLayout() << TopPanelParts();
            for (const QRectF& item : clear) EXPECT_FALSE(item.intersects(bounds)) << at << " under " << Spelt(item);
        }
        EXPECT_EQ(seen, expected);
    }

    /// The tip that a touch on the stakes or the cups opens hides no seat, no top button and no words. Where the
    /// groups leave a band under the stakes as tall as the tip and its tail, or the far seat leaves a gap beside the
    /// stakes as wide as the tip with its words wrapped as narrow as they go, it lies on none of the groups either.
    /// Elsewhere, as at 3:2 and 16:9, the stakes, the far seat and the top buttons fill the band above the groups from
    /// end to end, and the tip hides as few of their tiles as it can.
    void ExpectTipClearOfTheGroups(const QString& tap, const QString& shown = "InfoTip") {
        const std::optional<QRectF> tip = ExpectTipClear(*this, tap, shown);
        ASSERT_TRUE(tip);
        // Canvas y runs upwards: a bound's top() is its lower edge.
        double groupsTop = -1e9;
        for (const QRectF& item : OpenedLayout()) groupsTop = std::max(groupsTop, item.bottom());
        const double bandUnderTheStakes = Scene::CanvasBounds(Find("TeamCups")).top() - groupsTop;
        const double gapBesideTheStakes =
            Scene::CanvasBounds(Find("SeatFar/Photo")).left() - Scene::CanvasBounds(Find("TableInfo")).right();
        // Its words wrap down to 160 units, within its margins.
        const double narrowestTip = 160 + 2 * 16;
        if (bandUnderTheStakes <= tip->height() + 12 && gapBesideTheStakes <= narrowestTip + 16) return;
        for (const QRectF& item : OpenedLayout())
            EXPECT_FALSE(tip->intersects(item)) << tap.toStdString() << ": " << Spelt(item) << " under " << Spelt(*tip);
    }

    /// The notice that shows lies on no opened tile and no control of my turn, and rests at the top of the screen, or
    /// right under the top panel and the far seat where they show above it.
    void ExpectNoticeClearOfTheGame() {
        // After a discard the groups move to the others' layout while the notice slides in; it follows them to rest.
        Advance(1.2);
        const QRectF notice = Scene::CanvasBounds(WaitFor("toast"));
        QList<QRectF> kept;
        for (const CardActor* tile : OpenedTiles()) kept << Scene::CanvasBounds(tile);
        for (const QString move : {"OpenRuns", "OpenPairs", "Meld", "MoveBack"}) {
            if (!IsFaded(Find(move))) kept << Scene::CanvasBounds(Find(move));
        }
        EXPECT_FALSE(kept.empty());
        for (const QRectF& item : kept)
            EXPECT_FALSE(notice.intersects(item)) << Spelt(item) << " under " << Spelt(notice);
        // Canvas y runs upwards: a bound's top() is its lower edge.
        double highest = Scene::CanvasBounds(Find("Cards")).bottom();
        for (const QString top : {"TableInfo", "TopButtons", "SeatFar/Photo", "SeatFar/Name"}) {
            const QQuickItem* fixture = Find(top);
            const QRectF bounds = Scene::CanvasBounds(fixture);
            const bool isAbove = bounds.right() > notice.left() && bounds.left() < notice.right();
            if (!IsFaded(fixture) && isAbove) highest = std::min(highest, bounds.top());
        }
        EXPECT_GT(notice.bottom(), highest - 40) << Spelt(notice);
    }

    /// No other control that shows lies over any part of that one.
    void ExpectControlClear(const QString& path) {
        QQuickItem* control = Find(path);
        ASSERT_TRUE(control);
        const QRectF bounds = Scene::CanvasBounds(control);
        for (Button* other : All<Button>()) {
            if (IsFaded(other) || other == control || other->isAncestorOf(control) || control->isAncestorOf(other))
                continue;
            const QRectF drawn = Scene::CanvasBounds(other).intersected(Scene::CanvasBounds(other->parentItem()));
            EXPECT_FALSE(drawn.intersects(bounds))
                << Name(other) << " over " << path.toStdString() << ": " << Spelt(drawn) << " over " << Spelt(bounds);
        }
    }

    /// The lists of discards that show lie on no tile, no control other than their own, and no area of opened groups,
    /// and keep clear of the top panel.
    void ExpectListsClear() {
        QList<QRectF> covered = OpenedLayout();
        for (const CardActor* tile : All<CardActor>()) covered << Scene::CanvasBounds(tile);
        for (const Label* text : All<Label>(Find("TopPanel"))) {
            if (!IsFaded(text)) covered << Scene::CanvasBounds(text);
        }
        const QRectF screen = Scene::CanvasBounds(Find("Cards"));
        int shown = 0;
        for (const QString pile : {"MyPile", "RightPile", "FarPile", "LeftPile"}) {
            QQuickItem* list = Find(pile + "List");
            if (!list) continue;
            ++shown;
            const QRectF bounds = Scene::CanvasBounds(list);
            EXPECT_TRUE(screen.contains(bounds)) << Spelt(bounds);
            QList<QRectF> under = covered;
            for (Button* control : All<Button>()) {
                if (IsFaded(control) || list->isAncestorOf(control)) continue;
                under << Scene::CanvasBounds(control).intersected(Scene::CanvasBounds(control->parentItem()));
            }
            for (const QRectF& item : under)
                EXPECT_FALSE(bounds.intersects(item)) << Spelt(item) << " under " << Spelt(bounds);
            // An empty list says so in letters that still read, whole, on one line beside its close button.
            if (QQuickItem* none = Find(pile + "List/NoDiscards")) {
                for (const ShownText& text : ShownTextsIn(All<QQuickItem>(none), list)) {
                    EXPECT_GE(text.pixels, 13.9) << pile.toStdString();
                    EXPECT_FALSE(text.isCut) << pile.toStdString();
                }
                for (const QQuickItem* letters : none->childItems()) {
                    const int lines = letters->property("lineCount").toInt();
                    EXPECT_EQ(lines, 1) << pile.toStdString();
                }
            }
            // Tiles that fill no more than a row show bright, with no shade or scroll mark as if more lay beyond.
            const RecyclingList* rows = All<RecyclingList>(list).value(0);
            ASSERT_TRUE(rows);
            if (rows->countValue() > 0 && rows->countValue() <= rows->columnsValue()) {
                for (const QQuickItem* shade : All<QQuickItem>(list)) {
                    if (shade->objectName() == "StartShade" || shade->objectName() == "EndShade") {
                        EXPECT_FALSE(shade->isVisible()) << pile.toStdString() << " shaded";
                    }
                }
            }
        }
        EXPECT_EQ(shown, 4);
    }

    /// While no run or set lies open, no empty page of them shows, and the pairs have the middle of the table.
    void ExpectOnlyPairsInTheMiddle() {
        EXPECT_TRUE(FindAll("RunSetArea/Page").isEmpty());
        const QRectF pairs = Scene::CanvasBounds(Find("PairArea/Page"));
        EXPECT_NEAR(pairs.center().x(), Scene::CanvasBounds(Find("Cards")).center().x(), 1);
    }

    /// The buttons of my turn lie whole on the screen, unskewed, and their plates are drawn as their present size lays
    /// them out: a picture laid out while the buttons were still growing would be drawn squashed and askew.
    void ExpectTurnButtonsWhole() {
        const QImage drawn = Grab();
        const QRectF window(QPointF(), Window().size());
        const double pixels = drawn.width() / window.width();
        QList<QRect> shown;
        for (const char* name : {"OpenRuns", "OpenPairs", "Meld", "MoveBack"}) {
            QQuickItem* button = Find(name);
            const QRectF bounds = button->mapRectToScene(button->boundingRect());
            EXPECT_TRUE(window.contains(bounds)) << name << " at " << Spelt(bounds);
            EXPECT_NEAR(bounds.width() / bounds.height(), button->width() / button->height(), 0.01) << name;
            // A lit button's glow pulses from one picture to the next.
            const QList<QQuickItem*> parts = button->childItems();
            const bool isLit = std::ranges::any_of(
                parts, [](const QQuickItem* part) { return part->objectName() == "Glow" && part->isVisible(); });
            const QRect area = QRectF(bounds.topLeft() * pixels, bounds.size() * pixels).toAlignedRect();
            if (!isLit) shown << area.intersected(drawn.rect());
            std::function<void(QQuickItem*)> layOutAgain = [&](QQuickItem* item) {
                item->update();
                for (QQuickItem* child : item->childItems()) layOutAgain(child);
            };
            layOutAgain(button);
        }
        const QImage again = Grab();
        // Where the stretched middle of a plate meets its ends, a column may round to the neighbouring pixel.
        for (const QRect& area : shown) {
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) differing += drawn.pixel(x, y) != again.pixel(x, y);
            }
            EXPECT_LE(differing, area.height()) << "drawn askew at " << Spelt(area);
        }
    }

    void DropOnOnlyMarker(int tile) {
        me.Lift(tile);
        ASSERT_EQ(FindAll("SlotMarker").size(), 1);
        Screenshot("okey-101-marker");
        me.DropAt(Scene::CanvasPosition(Find("SlotMarker")));
    }
};

TEST_F(Okey101Journey, OpeningTakesTheThreshold) {
    SitDownAfterAnOpening();
    EXPECT_EQ(TextOf("RunScore"), "103 / 103");
    me.Draw();
    Screenshot("okey-101-my-turn");
    ExpectTurnButtonsWhole();

    const QVector2D endOfRun = me.PlaceOf(Red(13));
    me.Move(Red(13), me.Cell(1, me.Rack().ColumnCount() - 1));
    EXPECT_EQ(TextOf("RunScore"), "90 / 103");
    Tap("OpenRuns");
    WaitForText(Text("OKEY101.CAN'T_OPEN_HAND_NOTIFICATION"));
    EXPECT_TRUE(server.Received("openhandokey").empty());
    // The far seat and the top panel have made way for the groups, so the notice rests beside the groups instead.
    ExpectNoticeClearOfTheGame();
    Screenshot("okey-101-short-of-the-threshold");

    me.Move(Red(13), endOfRun);
    Tap("OpenRuns");
    EXPECT_EQ(TextOf("OpeningBanner/Points"), "103");
    Advance(1.1);
    Screenshot("okey-101-banner");
    Tap("OpeningBanner");
    EXPECT_FALSE(IsShown("OpeningBanner"));
    EXPECT_TRUE(IsOpened({Red(10), Red(11), Red(12), Red(13)}));
    EXPECT_EQ(me.Rack().IndexOnSlot(me.Card(Red(10))), std::nullopt);
    EXPECT_EQ(Get<CellController>("RunSetArea")->IndexOnSlot(me.Card(Red(10)))->Column, 9);
    EXPECT_EQ(TextOf("RunScore"), Text("OKEY.HUD.BOARD_SCORE_AFTER_OPEN_HAND", {"60"}).toStdString());
    EXPECT_FALSE(IsShown("Borders") || IsShown("GoPair"));

    me.Discard(Red(4));
    EXPECT_EQ(TextOf("SeatNear/OpenedPoints"), "1 0 3");
    ExpectMyOpenedPointsUncovered();
    ExpectSeatsInSight();
    Screenshot("okey-101-others-turn");
    ExpectOpenedPointsClear({"SeatLeft"});
    ExpectTopButtonsInOneRow(*this, 6);
    me.PassUntil(IsResultShown, "the end of the hand");
    WaitForMenu(Menus::GameResult);
    Screenshot("okey-101-result");
}

// The far seat's photo stands at the screen's top edge, between the stakes and the top buttons, and the groups begin
// right under it: its points, three cells for a run, find their room beside it in every shape.
TEST_F(Okey101Journey, TheFarSeatsPointsStandBesideItsPhotoInEveryShape) {
    SitDownAfterAnOpening();
    me.Draw();
    script.pace = 20;
    me.Discard(Red(4));
    me.Settle();
    const Tiles run{Twin(Black(11)), Twin(Black(12)), Twin(Black(13))};
    // With the thresholds that my neighbour's opening for 102 left.
    server.Player().Push("openhandokey", {{"currentPlayerId", 3},
                                          {"cardGroups", SFSArray().Add(run)},
                                          {"groupsIndex", Tiles{10}},
                                          {"minOpenHandSerialScore", 103},
                                          {"minOpenHandTwinScore", 5}});
    WaitFor("OpeningBanner");
    Advance(1.1);
    Tap("OpeningBanner");
    me.Settle();
    EXPECT_EQ(TextOf("SeatFar/OpenedPoints"), "0 3 6");
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
        Resize(shape);
        me.Settle();
        ExpectOpenedPointsClear({"SeatLeft", "SeatFar"});
        ExpectSeatsInSight();
        Screenshot(QString("okey-101-far-points-%1x%2").arg(shape.width()).arg(shape.height()));
        // A notice short enough to rest along the top in the stretch between the stakes and the far seat keeps off
        // the points there.
        InGameNotification::AddWithLocalizationUnique("ROOM_IS_FULL");
        Advance(1.2);
        const QRectF notice = Scene::CanvasBounds(WaitFor("toast"));
        EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(Find("SeatFar/OpenedPoints")))) << Spelt(notice);
        Screenshot(QString("okey-101-far-points-notice-%1x%2").arg(shape.width()).arg(shape.height()));
        WaitUntilGone("toast");
    }
    Resize(own);
    me.Settle();
}

TEST_F(Okey101Journey, TheWordsByMyPileLieUnderNoButton) {
    Launch();
    Preferences::SetInt("okey_draw_info", 4);
    SitDownAfterAnOpening();
    me.Draw();
    ASSERT_TRUE(IsShown("DiscardNote"));
    Screenshot("okey-101-discard-note");
    const QRectF note = Scene::CanvasBounds(Find("DiscardNote")).normalized();
    for (const QString other : {"Chat", "GoPair", "RoundInfo", "RackScore", "OpenRuns", "OpenPairs"}) {
        if (IsShown(other)) {
            EXPECT_FALSE(note.intersects(Scene::CanvasBounds(Find(other)))) << other.toStdString();
        }
    }
    // It still stands at the pile that it names.
    const QRectF pile = Scene::CanvasBounds(Find("MyPile/Well")).normalized();
    EXPECT_NEAR(note.right(), pile.left(), 16);
    EXPECT_LT(std::max(note.top(), pile.top()), std::min(note.bottom(), pile.bottom()));
}

TEST_F(Okey101Journey, GivingBackMovingBackAddingAndSwapping) {
    SitDownAfterAnOpening();
    const int taken = me.TakeFromLeft();
    me.Discard(Red(4));
    WaitForText(Text("OKEY.TILE_MUST_IN_OPEN_HAND_PLAY"));
    EXPECT_TRUE(server.Received("playcard").empty());
    Screenshot("okey-101-taken");
    me.Move(taken, Scene::CanvasPosition(Find("LeftPile/Well")));
    EXPECT_EQ(me.Discards(4), Tiles{taken});

    me.Draw();
    Press("SortRuns/Sort");
    Open("OpenRuns");
    Press("MoveBack");
    EXPECT_EQ(Opened().size(), 3);
    EXPECT_EQ(me.Hand().size(), 22);
    EXPECT_TRUE(RackHoldsWholeHand());
    Press("SortRuns/Sort");
    Press("OpenRuns");
    EXPECT_FALSE(IsShown("OpeningBanner"));
    EXPECT_EQ(Opened().size(), 6);

    EXPECT_TRUE(IsLit(Black(8)));
    EXPECT_FALSE(IsLit(Black(7)));
    DropOnOnlyMarker(Black(8));
    EXPECT_TRUE(IsLit(Black(7)));
    DropOnOnlyMarker(Twin(Orange(12)));
    EXPECT_TRUE(IsOpened({Orange(11), Twin(Orange(12)), Orange(13)}));
    EXPECT_TRUE(me.Rack().GetSlot(me.Card(okeyTile)));

    // The button adds what fits, and keeps the okey.
    Press("Meld");
    EXPECT_TRUE(IsOpened({Black(7), Black(8), Black(9), Black(10), Black(11)}));
    EXPECT_EQ(server.Received("addcard").back().Get<SFSArray>("addCardItems").Size(), 2);
    EXPECT_TRUE(RackHoldsWholeHand());
    Screenshot("okey-101-melded");

    me.Discard(okeyTile);
    // The name comes first in Turkish and last in English, so wait for the rest.
    WaitForText(Text("OKEY101.PENALTY_NOTIFICATION", {"", "101"}).section(", ", -1).trimmed());
    ExpectNoticeClearOfTheGame();
    ExpectMyOpenedPointsUncovered();
    // Beside the laid groups it takes the width left of the corner's buttons before it wraps.
    ExpectNoticeInFewLines(*this, 2);
    Screenshot("okey-101-penalty");
}

TEST_F(Okey101Journey, OpeningWithPairsAnnouncesTheirNumber) {
    Tiles hand{Black(13),  Black(11), Black(9),  Black(7),  Black(5), Orange(13),
               Orange(10), Orange(8), Orange(4), Orange(2), Blue(12), Red(12)};
    for (const int tile : {Red(1), Red(5), Red(9), Blue(3), Blue(7)}) hand.insert(hand.end(), {tile, Twin(tile)});
    script.deals = {{.hands = {hand}, .ground = {indicator}}};
    SitDown(GAME_TYPES::OKEY_101);

    Press("SortPairs/Sort");
    EXPECT_EQ(TextOf("PairScore"), "5 / 5");
    Tap("OpenPairs");
    EXPECT_EQ(TextOf("OpeningBanner/Points"), "5");
    me.WaitForMove();
    EXPECT_EQ(Opened("PairArea").size(), 5);
    EXPECT_TRUE(IsShown("LeftPileList"));
    ExpectListsClear();
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectOnlyPairsInTheMiddle();
    Screenshot("okey-101-pairs");
    ExpectTurnButtonsWhole();
    script.pace = 20;
    me.Discard(Black(13));
    EXPECT_EQ(TextOf("SeatNear/OpenedPoints"),
              ("5 " + Text("OKEY101_PLAYER_INFO_PANEL.PAIR_SCORE_ABBREVIATION")).toStdString());

    // The lists stay while the others play, and so do the top panel and the seats.
    me.Settle();
    ExpectListsClear();
    ExpectTableUncovered();
    ExpectSeatsInSight();
    ExpectControlClear("HideDiscards");
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    Screenshot("okey-101-pairs-waiting");
    Press("Expand");
    ExpectListsClear();
    ExpectControlClear("HideDiscards");
    ExpectTableUncovered();
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectOnlyPairsInTheMiddle();
    Screenshot("okey-101-pairs-expanded");

    // Back on my turn, the lists hold the others' discards.
    me.WaitForMove();
    EXPECT_FALSE(me.Discards(3).empty());
    ExpectListsClear();
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    Screenshot("okey-101-pairs-my-turn");
    ExpectTurnButtonsWhole();

    // While the others play again, the lists that hold their discards leave every seat in sight, in every shape.
    me.Draw();
    me.Discard(me.Hand().back());
    me.Settle();
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
        Resize(shape);
        me.Settle();
        ExpectSeatsInSight();
        ExpectListsClear();
        Screenshot(QString("okey-101-pairs-lists-%1x%2").arg(shape.width()).arg(shape.height()));
    }
    Resize(own);
    me.Settle();
}

TEST_F(Okey101Journey, TheExpandedViewGrowsWhatLiesOpen) {
    SitDownAfterAnOpening();
    me.Draw();
    Open("OpenRuns");
    // My turn, when the player adds to the groups, shows them as large as the expanded view does, and where it does.
    Advance(1);
    const std::map<int, QRectF> myTurn = OpenedPlaces();
    const double mine = SmallestOpenedNumeral();
    EXPECT_GE(mine, smallestNumeral);
    ExpectGroupsBelowTheTop();
    Screenshot("okey-101-my-turn-groups");
    script.pace = 20;
    me.Discard(Red(4));
    me.Settle();
    const double usual = SmallestOpenedNumeral();
    EXPECT_GE(usual, smallestNumeral);
    ExpectTableUncovered();

    Press("Expand");
    EXPECT_GE(SmallestOpenedNumeral(), usual * 1.3);
    EXPECT_NEAR(SmallestOpenedNumeral(), mine, 0.01);
    ExpectOpenedAsThen(myTurn);
    EXPECT_EQ(Find("TopPanel")->opacity(), 1);
    ExpectTableUncovered();
    const QRectF screen = Scene::CanvasBounds(Find("Cards"));
    for (const CardActor* tile : OpenedTiles()) EXPECT_TRUE(screen.contains(Scene::CanvasBounds(tile)));
    Screenshot("okey-101-expanded");
    // A narrow screen, where the groups' width sets their size, leaves room above them: the lowest row stands off the
    // pages' lower edge by a quarter of a tile rather than on it.
    const QSize own = Window().size();
    Resize({960, 720});
    Advance(1);
    double pagesLow = 1e9, tilesLow = 1e9, tileHeight = 0;
    for (const QQuickItem* page : FindAll("Page")) {
        if (IsInSight(page)) pagesLow = std::min(pagesLow, Scene::CanvasBounds(page).top());
    }
    for (const CardActor* tile : OpenedTiles()) {
        // Canvas y runs upwards: a bound's top() is its lower edge.
        tilesLow = std::min(tilesLow, Scene::CanvasBounds(tile).top());
        tileHeight = Scene::CanvasBounds(tile).height();
    }
    EXPECT_GE(tilesLow - pagesLow, 0.25 * tileHeight) << "a tile of " << tileHeight;
    Resize(own);
    Advance(1);

    Press("Expand");
    EXPECT_NEAR(SmallestOpenedNumeral(), usual, 0.01);
}

// Players run a window that they can resize in the middle of a game, to the odd shape too.
TEST_F(Okey101Journey, EveryTileFollowsTheWindowToItsNewShape) {
    Resize({1600, 720});
    SitDownAfterAnOpening();
    me.Draw();
    ExpectEveryTileInItsPlace();
    // A tile at the end of the widest rack, where the narrower ones have no cell.
    me.Move(Blue(2), me.Cell(1, me.Rack().ColumnCount() - 1));
    int closedUp = 0;
    const auto resizeThroughEveryShape = [&](const QString& when) {
        for (const QSize shape : QList<QSize>{{960, 720}, {1280, 720}, {1080, 720}, {1100, 777}, {1600, 720}}) {
            SCOPED_TRACE(QString("%1 %2x%3").arg(when).arg(shape.width()).arg(shape.height()).toStdString());
            int lastColumn = 0;
            for (const int tile : me.Hand())
                lastColumn = std::max(lastColumn, me.Rack().IndexOnSlot(me.Card(tile))->Column);
            Resize(shape);
            me.Settle();
            if (lastColumn >= me.Rack().ColumnCount()) ++closedUp;
            ExpectEveryTileInItsPlace();
            EXPECT_TRUE(RackHoldsWholeHand());
            ExpectSeatsInSight();
            if (when == "waiting") ExpectTableUncovered();
            Screenshot(QString("okey-101-resized-%1-%2x%3").arg(when).arg(shape.width()).arg(shape.height()));
        }
    };
    // The whole hand first, laid out on the widest rack.
    resizeThroughEveryShape("full-rack");
    EXPECT_GT(closedUp, 0);
    Press("SortRuns/Sort");
    Open("OpenRuns");
    resizeThroughEveryShape("my-turn");
    script.pace = 20;
    me.Discard(Red(4));
    me.Settle();
    resizeThroughEveryShape("waiting");
}

TEST_F(Okey101Journey, TheSideMenuOffersNoCardToBePlayedForMe) {
    SitDownAfterAnOpening();
    me.Draw();
    Back();
    WaitForMenu(Menus::GameTableMenu);
    EXPECT_TRUE(IsShown("GameTableMenu/soundSetting"));
    EXPECT_FALSE(IsShown("GameTableMenu/singleCardAutoplay"));
    Screenshot("okey-101-side-menu");
}

// Amid the upper row's tiles, the reminder hides no more than tiles, wherever it finds its place: beside the tile, or
// raised on a stalk that runs along the row's top to where it rises past the strip of scores.
TEST_F(Okey101Journey, TheReminderOfAFakeOkeyAmidTheTilesLeavesTheScoresInSight) {
    SitDownAfterAnOpening(Card::FakeOkey);
    const std::set<std::pair<int, int>> taken = TakenSlots();
    std::optional<SlotIndex> amid;
    for (int column = 1; column + 1 < me.Rack().ColumnCount() && !amid; ++column) {
        if (!taken.contains({0, column}) && taken.contains({0, column - 1}) && taken.contains({0, column + 1}) &&
            taken.contains({1, column}))
            amid = SlotIndex(0, column);
    }
    ASSERT_TRUE(amid);
    EXPECT_EQ(me.DrawTo(me.Rack().GetSlotPos(*amid)), Card::FakeOkey);
    EXPECT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    WaitForTableAtRest(*this);
    ExpectReminderLeavesInSight({"RoundInfo", "RackScore", "MyPile/Well", "RightPile/Well", "FarPile/Well",
                                 "LeftPile/Well", "SortRuns", "SortPairs", "SeatNear/Photo", "SeatLeft/Photo",
                                 "SeatRight/Photo", "OpenRuns", "OpenPairs", "Meld", "GoPair"});
    const QRectF reminder = Scene::CanvasBounds(Get<UITooltip>("FakeOkeyReminder")->rect);
    EXPECT_TRUE(Scene::CanvasBounds(Find("Cards")).contains(reminder));
    Screenshot("okey-101-fake-okey");
}

// In the lower row, amid tiles and under the upper row's, the reminder stands where it hides no other tile, over the
// rack on a stalk where the row leaves no room beside the tile, and its stalk still reaches the fake okey. The stalk
// keeps off the strip of scores and runs behind no other tile: where the tile above or the strip stands in its way,
// it runs along the gap above the row first, to where it rises past them.
TEST_F(Okey101Journey, TheReminderOfAFakeOkeyAmidTheLowerRowHidesNoOtherTile) {
    SitDownAfterAnOpening(Card::FakeOkey);
    // Clear of my pile's well too, which stands over the rack's end: an empty slot with tiles beside it and above it.
    const int column = me.Rack().ColumnCount() - 5;
    const std::set<std::pair<int, int>> around{{1, column - 1}, {1, column}, {1, column + 1}, {0, column}};
    const auto tileOn = [&](std::pair<int, int> slot) -> std::optional<int> {
        for (const int tile : me.Hand()) {
            if (me.Rack().IndexOnSlot(me.Card(tile)) == SlotIndex(slot.first, slot.second)) return tile;
        }
        return std::nullopt;
    };
    const auto elsewhere = [&](bool isTaken) -> std::pair<int, int> {
        const std::set<std::pair<int, int>> taken = TakenSlots();
        for (int row = 0; row < 2; ++row) {
            for (int other = 0; other < me.Rack().ColumnCount(); ++other) {
                if (taken.contains({row, other}) == isTaken && !around.contains({row, other})) return {row, other};
            }
        }
        ADD_FAILURE() << "a slot elsewhere";
        return {0, 0};
    };
    if (const std::optional<int> there = tileOn({1, column})) {
        const auto [row, other] = elsewhere(false);
        me.Move(*there, me.Cell(row, other));
    }
    for (const auto& slot : {std::pair(1, column - 1), std::pair(1, column + 1), std::pair(0, column)}) {
        if (tileOn(slot)) continue;
        me.Move(*tileOn(elsewhere(true)), me.Cell(slot.first, slot.second));
    }
    const std::optional<SlotIndex> amid = SlotIndex(1, column);
    EXPECT_EQ(me.DrawTo(me.Rack().GetSlotPos(*amid)), Card::FakeOkey);
    EXPECT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    WaitForTableAtRest(*this);
    Screenshot("okey-101-fake-okey-lower-row");
    ASSERT_EQ(me.Rack().IndexOnSlot(me.Card(Card::FakeOkey)), amid);
    const auto* popover = Get<UITooltip>("FakeOkeyReminder");
    const QRectF reminder = Scene::CanvasBounds(popover->rect);
    ASSERT_TRUE(IsShown("ReminderStalk"));
    QList<QRectF> stalk{Scene::CanvasBounds(Find("ReminderStalk"))};
    if (IsShown("ReminderElbow")) stalk << Scene::CanvasBounds(Find("ReminderElbow"));
    for (const int tile : me.Hand()) {
        if (tile == Card::FakeOkey) continue;
        for (const QRectF& part : QList<QRectF>{reminder} + stalk)
            EXPECT_FALSE(part.intersects(Scene::CanvasBounds(me.Card(tile)))) << tile;
    }
    // The buttons of the turn are kept in sight as well: the reminder shows while the player is about to use them.
    ExpectReminderLeavesInSight({"RoundInfo", "RackScore", "MyPile/Well", "RightPile/Well", "FarPile/Well",
                                 "LeftPile/Well", "SortRuns", "SortPairs", "OpenRuns", "OpenPairs", "Meld", "GoPair"});
    EXPECT_TRUE(Scene::CanvasBounds(Find("Cards")).contains(reminder));
    // The stalk ends on the fake okey's top, over its middle.
    const QRectF fake = Scene::CanvasBounds(me.Card(Card::FakeOkey));
    const QPointF top(fake.center().x(), fake.bottom());
    EXPECT_TRUE(
        std::ranges::any_of(stalk, [&](const QRectF& part) { return part.adjusted(-1, -1, 1, 1).contains(top); }));
}

// At the rack's left end, under the middle stack, the reminder leaves the stack in sight, and the indicator, which
// tells the okey that the fake one stands for.
TEST_F(Okey101Journey, TheReminderOfAFakeOkeyAtTheRacksStartLeavesTheStackAndTheIndicatorInSight) {
    SitDownAfterAnOpening(Card::FakeOkey);
    const CardActors first = me.Rack().LaidGroups().front().cards;
    for (const CardActor* tile : first) me.Move(tile->Id(), me.FreeCell());
    EXPECT_EQ(me.DrawTo(me.Cell(0, 0)), Card::FakeOkey);
    ASSERT_EQ(me.Rack().IndexOnSlot(me.Card(Card::FakeOkey)), SlotIndex(0, 0));
    EXPECT_TRUE(Sees(Text("OKEY.FAKE_OKEY_REMINDER")));
    WaitForTableAtRest(*this);
    ExpectReminderLeavesInSight({"Stack", "Indicator", "RoundInfo", "RackScore", "MyPile/Well", "RightPile/Well",
                                 "FarPile/Well", "LeftPile/Well", "SortRuns", "SortPairs", "SeatNear/Photo",
                                 "SeatLeft/Photo", "SeatRight/Photo"});
    Screenshot("okey-101-fake-okey-at-the-start");
}

TEST_F(Okey101Journey, AWholeHandOpensWhateverItIsWorthAndFinishes) {
    SitDownWithAWholeHand();

    me.Finish(Black(13));
    WaitForText(Text("OKEY101.FINISH_NOTIFICATION"));
    Press("SortRuns/Sort");
    EXPECT_EQ(TextOf("RunScore"), "42 / 101");
    Open("OpenRuns");
    EXPECT_TRUE(IsShown("FinishNote"));
    Screenshot("okey-101-finishing");
    me.Finish(Black(13));
    me.WaitUntil(IsResultShown, "the result");
    WaitForText("-101");
}

TEST_F(Okey101Journey, AFinishThatWaitsForItsAnswerKeepsItsTileOnTheFinishPileInEveryShape) {
    SitDownWithAWholeHand();
    Press("SortRuns/Sort");
    Open("OpenRuns");
    ExpectAFinishThatWaitsToFollowEveryShape(Black(13), "okey-101-finish-waiting");
    me.Finish(Black(13));
    me.WaitUntil(IsResultShown, "the result");
}

TEST_F(Okey101Journey, AnEndTakesTwoTilesATurnAndASetOfThreeKeepsItsOkey) {
    const Tiles hand{Red(7),   Red(8),   Red(9),    Orange(12), Black(12),    Blue(1),        Blue(3),    Blue(5),
                     Blue(7),  Blue(9),  Blue(11),  Orange(2),  Orange(4),    Orange(6),      Orange(10), Black(3),
                     Black(5), Black(9), Black(11), Red(1),     Twin(Red(1)), Twin(Orange(2))};
    script.deals = {{.hands = {hand}, .ground = {indicator}}};
    SitDown(GAME_TYPES::OKEY_101);
    server.ReplaceCommand("addcard", [](devserver::Account& sender, const SFSObject& params) {
        sender.Push("addcard", SFSObject(params).Put("currentPlayerId", 1));
    });
    const SFSArray groups = SFSArray().Add(Tiles{Red(4), Red(5), Red(6)}).Add(Tiles{Red(12), Blue(12), okeyTile});
    server.Player().Push("openhandokey",
                         {{"currentPlayerId", 1}, {"cardGroups", groups}, {"groupsIndex", Tiles{0, 1}}});
    server.Player().Push("availablemoves", {{"currentPlayerId", 1}, {"countdown", 60'000}, {"canAddCard", true}});
    WaitFor("OpeningBanner");
    me.WaitForMove();

    // The first twelve makes the set four, and only then may the second take the okey's place.
    Press("Meld");
    EXPECT_TRUE(IsOpened({Red(4), Red(5), Red(6), Red(7), Red(8)}));
    EXPECT_FALSE(IsLit(Red(9)));
    EXPECT_EQ(Opened().back().size(), 4);
    EXPECT_TRUE(me.Rack().GetSlot(me.Card(okeyTile)));
    EXPECT_TRUE(RackHoldsWholeHand());
}

TEST_F(Okey101Journey, RejoiningRestoresTheHand) {
    SitDownAfterAnOpening();
    me.Draw();
    Open("OpenRuns");
    me.Discard(Red(4));
    me.WaitForMove();
    const Tiles hand = me.Hand();
    const TileGroups opened = Opened();
    const TileGroups piles{me.Discards(1), me.Discards(2), me.Discards(3), me.Discards(4)};

    RestartApp();
    WaitForMenu(Menus::GameTable);
    me.WaitForMove();
    EXPECT_TRUE(std::ranges::is_permutation(me.Rack().SelectedCardsIDs(), hand));
    EXPECT_EQ(Opened(), opened);
    EXPECT_EQ((TileGroups{me.Discards(1), me.Discards(2), me.Discards(3), me.Discards(4)}), piles);
    EXPECT_EQ(me.Seat(1)->okeySubModule->OpenedHandPoint101(), 103);
    EXPECT_EQ(me.Seat(4)->okeySubModule->OpenedHandPoint101(), 102);
    EXPECT_FALSE(IsShown("Borders"));
    Screenshot("okey-101-rejoined");

    const int drawn = me.Draw();
    me.Discard(drawn);
    EXPECT_EQ(server.Received("playcard").back().Get<int>("cardId"), drawn);
    EXPECT_EQ(me.Hand().size(), hand.size());
}

// The prize's tip greets the player as the tiles are dealt, and holds its place and its wording while they fly: each
// time they come to rest it may move once.
TEST_F(Okey101Journey, TheStakesTipHoldsStillWhileTheTilesAreDealt) {
    SignIn();
    QuickPlayRequest(GAME_TYPES::OKEY_101, JoinPath::quick_play_from_lobby).Send();
    WaitForMenu(Menus::GameTable);
    const TipSteadiness seen = WatchTheTip(*this, 8);
    EXPECT_GT(seen.framesInFlight, 10);
    EXPECT_EQ(seen.movesInFlight, 0) << "over " << seen.framesInFlight << " frames in flight";
    EXPECT_LE(seen.mostMovesAtARest, 1);
}

TEST_F(Okey101Journey, TheFullestTableStaysOnTheScreen) {
    const Tiles hand = SitDownAtTheFullestTable();
    WaitFor("OpeningBanner");
    me.WaitForMove();

    EXPECT_EQ(Opened().size(), 24);
    EXPECT_TRUE(RackHoldsWholeHand());
    const QRectF screen = Scene::CanvasBounds(Find("Cards"));
    for (const CardActor* tile : All<CardActor>()) EXPECT_TRUE(screen.contains(Scene::CanvasBounds(tile)));
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectGroupsBelowTheTop();
    // The seats make way during my turn, their points with them.
    ExpectOpenedPointsClear({});
    const std::map<int, QRectF> myTurn = OpenedPlaces();
    Screenshot("okey-101-full");

    script.pace = 20;
    me.Discard(hand.back());
    const double usualWidth = Scene::CanvasBounds(Find("RunSetArea")).width();
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectTableUncovered();
    // The prize's and the pot's tips, which show by themselves once the game runs and at a touch, open where they hide
    // no seat, no top button and no words, and as few of the groups as they can.
    ASSERT_TRUE(IsShown("TeamCups"));
    ExpectTipClearOfTheGroups("PrizeTip");
    Screenshot("okey-101-full-prize-tip");
    Advance(3);
    ExpectTipClearOfTheGroups("PotTip");
    Screenshot("okey-101-full-waiting");
    ExpectOpenedPointsClear({"SeatRight", "SeatFar"});
    // So does the cups' own tip, which shows by itself the first time the table names them.
    Advance(3);
    ExpectTipClearOfTheGroups("TeamCups", "TeamCups/CupsTip");
    Screenshot("okey-101-full-cups-tip");

    // Only my own seat makes room; the menu, the leave button and the others stay.
    Press("Expand");
    EXPECT_GE(Scene::CanvasBounds(Find("RunSetArea")).width(), usualWidth);
    EXPECT_EQ(me.Seat(1)->Alpha(), 0);
    EXPECT_EQ(Find("TopPanel")->opacity(), 1);
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectOpenedAsThen(myTurn);
    ExpectTableUncovered();
    ExpectOpenedPointsClear({"SeatRight", "SeatFar"});
    Screenshot("okey-101-full-expanded");
    Press("Expand");
    EXPECT_EQ(Find("TopPanel")->opacity(), 1);
}

// Going pairs at the fullest table opens the four lists of discards beside 24 runs and 13 pairs, on 13 rows.
TEST_F(Okey101Journey, TheListsLeaveTheFullestTableItsNumerals) {
    Tiles hand;
    for (int number = 1; number <= 10; ++number) hand.insert(hand.end(), {Red(number), Twin(Red(number))});
    hand.insert(hand.end(), {Red(11), Twin(Red(12))});
    SitDownAtTheFullestTable(hand, Red(12),
                             {Blue(1), Orange(1), Black(1), Twin(Blue(1)), Twin(Orange(1)), Twin(Black(1))});
    WaitFor("OpeningBanner");
    me.WaitForMove();
    Press("SortPairs/Sort");
    Open("OpenPairs");
    // Where the rack is short, a pair may have to leave its row's end.
    EXPECT_GE(Opened("PairArea").size(), 12);
    ExpectListsClear();
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectGroupsBelowTheTop();
    const std::map<int, QRectF> myTurn = OpenedPlaces();
    Screenshot("okey-101-full-pairs");

    script.pace = 20;
    me.Discard(Red(11));
    me.Settle();
    ExpectListsClear();
    ExpectTableUncovered();
    ExpectSeatsInSight();
    ExpectControlClear("HideDiscards");
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    Screenshot("okey-101-full-pairs-waiting");
    ExpectOpenedPointsClear({"SeatRight", "SeatFar"});
    Press("Expand");
    ExpectListsClear();
    ExpectTableUncovered();
    ExpectOpenedPointsClear({"SeatRight", "SeatFar"});
    EXPECT_GE(SmallestOpenedNumeral(), smallestNumeral);
    ExpectOpenedAsThen(myTurn);
}

}  // namespace
}  // namespace tessel::okey
