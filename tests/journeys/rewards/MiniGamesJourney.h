#pragma once

#include "app/GameManager.h"
#include "devserver/Fixtures.h"
#include "devserver/features/MiniGamesFeature.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

/// A journey through the mini games, each of which the server plays.
class MiniGamesJourney : public Journey {
protected:
    qint64 Chips() { return server.Player().Number("coin"); }
    devserver::MiniGamesFeature::Script& Script() { return server.Get<devserver::MiniGamesFeature>().script; }
    /// The app's balance, as its account holds it.
    qint64 ShownChips() { return GameManager::Account()->Chip(); }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    /// Lets pictures and animations settle first.
    void Picture(const QString& name) {
        Advance(0.6);
        Screenshot("mini-games-" + name);
    }
};

}  // namespace tessel::rewards
