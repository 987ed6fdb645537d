#pragma once

#include "devserver/Fixtures.h"
#include "devserver/features/LobbyFeature.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

/// A journey that starts in the lobby.
class LobbyJourney : public Journey {
protected:
    devserver::LobbyFeature& Hall() { return server.Get<devserver::LobbyFeature>(); }

    /// Also waits until the shelf has shown that it scrolls.
    void EnterLobby() {
        SignIn();
        Skip(3);
    }

    devserver::Account& AddBuddy(const QString& name, bool isOnline) {
        devserver::Account& player = server.Player();
        devserver::Account& buddy = server.AddBot(name);
        buddy.SetOnline(isOnline);
        player.AddBuddy(buddy);
        return buddy;
    }

    /// Keeps a request from being answered, and returns it once it has come.
    void Ignore(const QString& cmd) {
        server.ReplaceCommand(cmd, [](auto&&...) {});
    }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }
};

}  // namespace tessel::lobby
