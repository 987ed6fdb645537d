#pragma once

#include "devserver/games/TablesFeature.h"
#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "protocol/rooms/RoomRequests.h"
#include "support/AtRest.h"
#include "support/Journey.h"
#include "support/TilePlayer.h"
#include "support/TipClear.h"
#include "table/seats/PlayerActor.h"
#include "table/slots/BoardSlotController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::okey {

constexpr int Red(int number) {
    return number - 1;
}
constexpr int Blue(int number) {
    return Red(number) + Card::NumberCount;
}
constexpr int Orange(int number) {
    return Blue(number) + Card::NumberCount;
}
constexpr int Black(int number) {
    return Orange(number) + Card::NumberCount;
}
/// The same tile of the second pack.
constexpr int Twin(int tile) {
    return tile + Card::PackSize;
}

/// A signed-in player who sits down at seat 1 of an Okey table.
class OkeyTable : public Journey {
protected:
    OkeyTable() {
        script.roundCount = 1;
        script.turnMs = 120'000;
    }

    void SitDown(GAME_TYPES type) {
        SignIn();
        QuickPlayRequest(type, JoinPath::quick_play_from_lobby).Send();
        WaitForMenu(Menus::GameTable);
        ExpectTheWaitOnTheFelt();
        // At 101 the cups' tip, which shows by itself the first time that the table names them, finds its own place.
        const auto* cups = qobject_cast<UITooltip*>(Find("TeamCups/CupsTip"));
        if (type == GAME_TYPES::OKEY_101 && cups && cups->IsOn()) ExpectTipClear(*this, {}, "TeamCups/CupsTip");
        Screenshot("okey-table-waiting");
        me.WaitForMove();
    }

    /// The wait for the other players stands whole on the screen, below the table's information and top buttons.
    void ExpectTheWaitOnTheFelt() {
        const QRectF wait = Scene::CanvasBounds(WaitFor("GameStart"));
        // Canvas y runs upwards, from the middle.
        const QVector2D size = Stage::Current().CanvasSize();
        EXPECT_TRUE(QRectF(-size.x() / 2, -size.y() / 2, size.x(), size.y()).contains(wait));
        for (const char* top : {"TableInfo", "TopButtons"}) {
            for (const QQuickItem* item : FindAll(top)) {
                EXPECT_LT(wait.bottom(), Scene::CanvasBounds(item).top()) << top;
            }
        }
    }

    /// Sits down at an Okey 101 table on which the others have laid out nearly every tile that I do not hold, 24
    /// groups: more than any real hand could bring. Returns my hand; the openings are still arriving.
    Tiles SitDownAtTheFullestTable() {
        Tiles hand;
        for (int tile = Twin(Red(1)); hand.size() < 22; ++tile) hand.push_back(tile);
        return SitDownAtTheFullestTable(hand, Red(13),
                                        {Red(1), Blue(1), Orange(1), Black(1), Twin(Orange(1)), Twin(Black(1))});
    }
    /// The same with my hand, the indicator, and the ones from which the others lay runs up to twelve.
    Tiles SitDownAtTheFullestTable(const Tiles& hand, int indicator, const Tiles& runsFrom) {
        script.deals = {{.hands = {hand}, .ground = {indicator}}};
        SitDown(GAME_TYPES::OKEY_101);
        int nextIndex = 0;
        const auto open = [&](int seat, const Tiles& group) {
            server.Player().Push("openhandokey", {{"currentPlayerId", seat},
                                                  {"cardGroups", SFSArray().Add(group)},
                                                  {"groupsIndex", Tiles{nextIndex++}},
                                                  {"minOpenHandSerialScore", 140},
                                                  {"minOpenHandTwinScore", 6}});
        };
        for (const int one : runsFrom) {
            for (int first = one; first < one + 12; first += 3) open(2, {first, first + 1, first + 2});
        }
        for (const int tile : {Blue(13), Orange(13), Black(13)}) open(3, {tile, Twin(tile)});
        return hand;
    }

    void Press(const QString& button) {
        Tap(button);
        me.Settle();
    }

    /// In whatever order.
    bool HasGroup(const Tiles& tiles) const {
        return std::ranges::any_of(me.Groups(),
                                   [&](const Tiles& group) { return std::ranges::is_permutation(group, tiles); });
    }

    /// Where the window has just taken another shape, the tiles lie as a table opened at that size lays them out:
    /// the rack fills its room between my seat and the sort buttons with as many cells as fit, each of my tiles lies
    /// in its cell at the tiles' size there, each pile's well stands at its place and the tiles shown on it lie in it.
    /// The tile of a finish that the server has yet to answer lies on the finish pile instead.
    void ExpectEveryTileInItsPlace(std::optional<int> finishing = std::nullopt) {
        BoardSlotController& rack = me.Rack();
        const double pitch = rack.property("pitch").toDouble();
        const double leftMargin = rack.property("leftMargin").toDouble();
        const double rightMargin = rack.property("rightMargin").toDouble();
        // Canvas y runs upwards, from the middle.
        const QVector2D size = Stage::Current().CanvasSize();
        const QRectF board = Scene::CanvasBounds(Find("Rack/Board"));
        const double room = size.x() - leftMargin - rightMargin;
        // Half a cell is left at either end of the picture.
        EXPECT_NEAR(board.width(), (rack.ColumnCount() + 1) * pitch, 0.5);
        EXPECT_GT(board.width(), room - pitch - 0.5) << "a cell more would fit";
        EXPECT_GE(board.left(), leftMargin - size.x() / 2 - 0.5);
        EXPECT_LE(board.right(), size.x() / 2 - rightMargin + 0.5);
        const double upperRow = board.center().y() + rack.property("upperShelf").toDouble();
        const double shelfStep = rack.property("shelfStep").toDouble();
        for (const int tile : me.Hand()) {
            const CardActor* shown = me.Card(tile);
            if (tile == finishing) {
                const OkeyInspectorElements& elements = *me.Game().OkeyInspectorElements();
                const QQuickItem* pile = me.Game().GameMode() == GAME_TYPES::OKEY_CLASSIC
                                             ? elements.okeyFinishDeckClassic
                                             : elements.okeyFinishDeckOkey101;
                EXPECT_FALSE(rack.IndexOnSlot(shown)) << "the finishing tile went back to the rack";
                EXPECT_LT(
                    QLineF(Scene::CanvasPosition(shown).toPointF(), Scene::CanvasPosition(pile).toPointF()).length(),
                    0.5)
                    << "the finishing tile is off the finish pile";
                continue;
            }
            const std::optional<SlotIndex> cell = rack.IndexOnSlot(shown);
            ASSERT_TRUE(cell) << tile;
            const QPointF at = Scene::CanvasBounds(shown).center();
            EXPECT_NEAR(at.x(), board.left() + (cell->Column + 1) * pitch, 0.5) << tile;
            EXPECT_NEAR(at.y(), upperRow - cell->Row * shelfStep, 0.5) << tile;
            EXPECT_NEAR(Scene::CanvasBounds(shown).width(), pitch - 2, 0.5) << tile;
        }
        // From my seat on, in seat order.
        const QStringList piles{"MyPile", "RightPile", "FarPile", "LeftPile"};
        for (int seat = 1; seat <= piles.size(); ++seat) {
            const QQuickItem* pile = Find(piles[seat - 1]);
            const QPointF well = Scene::CanvasPosition(Find(piles[seat - 1] + "/Well")).toPointF();
            const bool atAPlace = QLineF(well, pile->property("place").toPointF()).length() < 0.5 ||
                                  QLineF(well, pile->property("myTurnPlace").toPointF()).length() < 0.5;
            EXPECT_TRUE(atAPlace) << piles[seat - 1].toStdString();
            for (const CardActor* tile : Require(me.Game().ThrowDeckByPlayerId(seat), "The pile")->Items())
                EXPECT_LT(QLineF(Scene::CanvasPosition(tile).toPointF(), well).length(), 0.5) << tile->Id();
        }
    }

    /// Finishes with the tile while the server holds its answer, and takes the window through every shape as a player
    /// may resize it meanwhile: the tile lies on the finish pile wherever the pile goes, and the others in their cells.
    /// Once the server refuses, the tile is back in its cell, and stays on the rack through the shapes after.
    void ExpectAFinishThatWaitsToFollowEveryShape(int tile, const QString& shots) {
        server.faults.ignoredCommands = {"tryfinishgame"};
        me.Finish(tile);
        ASSERT_EQ(server.Received("tryfinishgame").size(), 1);
        const QSize own = Window().size();
        const QList<QSize> shapes{{960, 720}, {1080, 720}, {1280, 720}, {1600, 720}, own};
        for (const QSize shape : shapes) {
            SCOPED_TRACE(QString("waiting %1x%2").arg(shape.width()).arg(shape.height()).toStdString());
            Resize(shape);
            me.Settle();
            ExpectEveryTileInItsPlace(tile);
            Screenshot(QString("%1-%2x%3").arg(shots).arg(shape.width()).arg(shape.height()));
        }
        server.faults.ignoredCommands.clear();
        server.Player().Push("tryfinishgamefailed", {{"playerId", 1}});
        WaitForText(Text("OKEY.FINISH_FAILED"));
        for (const QSize shape : shapes) {
            SCOPED_TRACE(QString("refused %1x%2").arg(shape.width()).arg(shape.height()).toStdString());
            Resize(shape);
            me.Settle();
            ExpectEveryTileInItsPlace();
        }
        EXPECT_TRUE(RackHoldsWholeHand());
    }

    bool RackHoldsWholeHand() const { return std::ranges::is_permutation(me.Rack().SelectedCardsIDs(), me.Hand()); }
    static bool IsResultShown() { return MenuManager::CurrentMenu() == Menus::GameResult; }

    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    TilePlayer me{*this};
};

}  // namespace tessel::okey
