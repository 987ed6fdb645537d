#pragma once

#include "devserver/games/TablesFeature.h"
#include "protocol/rooms/RoomRequests.h"
#include "support/AtRest.h"
#include "support/CardPlayer.h"
#include "support/Journey.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

/// A signed-in player who sits down at seat 1 for a game of one round.
class OnlineTable : public Journey {
protected:
    OnlineTable() { script.roundCount = 1; }

    /// By the game's quick-play button on the lobby's shelf.
    void SitDown(GAME_TYPES type) {
        SignIn();
        const QString game = "Game_" + EnumName(type);
        Reveal(game);
        Tap(game + "/QuickPlay");
        WaitForMenu(Menus::GameTable);
    }

    void PlayToResult() {
        me.PlayUntil([] { return MenuManager::CurrentMenu() == Menus::GameResult; }, "the result");
        WaitForMenu(Menus::GameResult);
    }

    /// Restarts the app, which signs in again and returns to the unfinished game.
    void Rejoin() {
        RestartApp();
        WaitForMenu(Menus::GameTable);
        me.WaitForMove();
        Skip(1);
    }

    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    CardPlayer me{*this};
};

}  // namespace tessel
