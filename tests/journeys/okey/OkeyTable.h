#pragma once

#include "devserver/games/TablesFeature.h"
#include "games/okey/table/OkeyGame.h"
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

    bool RackHoldsWholeHand() const { return std::ranges::is_permutation(me.Rack().SelectedCardsIDs(), me.Hand()); }
    static bool IsResultShown() { return MenuManager::CurrentMenu() == Menus::GameResult; }

    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    TilePlayer me{*this};
};

}  // namespace tessel::okey
