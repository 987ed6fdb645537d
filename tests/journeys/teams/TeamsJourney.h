#pragma once

#include "devserver/features/TeamsFeature.h"
#include "support/Journey.h"

namespace tessel::teams {

/// A journey through the teams, among the bots that play the fixtures' teams.
class TeamsJourney : public Journey {
protected:
    TeamsJourney() { LinkAccount(); }

    /// Team screens stay locked for an account that is not linked to a social platform.
    void LinkAccount() {
        server.Player().SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
    }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    void OpenTeamsFromLobby() { Tap("TeamsBtn"); }

    /// Lets pictures and animations settle first.
    void Picture(const QString& name) {
        Advance(0.6);
        Screenshot("teams-" + name);
    }

    devserver::TeamsFeature& teams = server.Get<devserver::TeamsFeature>();
    devserver::Account& player = server.Player();
};

}  // namespace tessel::teams
