#pragma once

#include "devserver/games/TablesFeature.h"
#include "games/okey/table/OkeyGame.h"
#include "protocol/rooms/RoomRequests.h"
#include "support/Journey.h"
#include "support/TilePlayer.h"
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
        Screenshot("okey-table-waiting");
        me.WaitForMove();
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
