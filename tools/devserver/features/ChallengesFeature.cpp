/*
 * Handles invitations to a table, from listing free people to passing an acceptance on as a join.
 * The list and the invitation to everybody both draw on Strangers, while a single invitation goes
 * to whatever account the request names. Both ways of inviting send the object that Challenge
 * builds from the sender's current table. No challenge is stored here, so the "gameRoomId" inside
 * it is what leads back to the table when someone accepts.
 */
#include "devserver/DevServer.h"
#include "devserver/games/TablesFeature.h"

namespace tessel::devserver {

namespace {

/// Invitations to tables: who can be asked, the asking, and taking the seat.
class ChallengesFeature : public Feature {
public:
    explicit ChallengesFeature(DevServer& server) : Feature(server) {
        server.OnCommand("getchallengeablepeople", this, &ChallengesFeature::ListPeople);
        server.OnCommand("sendchallenge", this, &ChallengesFeature::Invite);
        server.OnCommand("sendsuperchallenge", this, &ChallengesFeature::InviteEverybody);
        server.OnCommand("acceptchallenge", this, &ChallengesFeature::Accept);
        // The command is registered with an empty handler, so it is accepted and has no effect.
        server.OnCommand("sendpushnotification", [](Account&, const SFSObject&) {});
    }

private:
    Table* TableOf(Account& account) { return server.Get<TablesFeature>().TableOf(account); }

    /// Online people at no table, other than the sender and the sender's buddies.
    std::vector<Account*> Strangers(Account& sender) {
        std::vector<Account*> people;
        for (Account& account : server.Accounts()) {
            const bool isFree = account.IsOnline() && !account.CurrentRoom();
            // The sender is recognised by address, and those addresses are handed to the callers,
            // so the loop must go over references and not copies.
            if (&account != &sender && isFree && !sender.Buddies().contains(account.DbId())) people.push_back(&account);
        }
        return people;
    }

    void ListPeople(Account& sender, const SFSObject&) {
        SFSArray people;
        for (const Account* person : Strangers(sender)) {
            const SFSObject& variables = person->Variables();
            people.Add(SFSObject{{"name", person->DisplayName()},
                                 {"dbId", person->DbId()},
                                 {"chip", person->Number("coin")},
                                 {"level", int(person->Number("level"))},
                                 {"profilePhoto", variables.Get<QString>("profilePhoto")},
                                 {"b", QString()}});
        }
        // The answer is sent even when nobody is free, with an empty "people" array.
        sender.Push("setchallengeablepeople", {{"people", people}});
    }

    // Gives an empty object when the sender sits at no table; both callers test Size() for that
    // before sending anything.
    SFSObject Challenge(Account& sender, int place) {
        Table* table = TableOf(sender);
        if (!table) return {};
        const TableSetup& setup = table->Setup();
        // "finishType" follows from the round count: a setup with roundCount 5 sends 1, and one
        // with roundCount 0 sends 0.
        return {{"challenger", sender.DisplayName()},
                {"challengerPhoto", sender.Variables().Get<QString>("profilePhoto")},
                {"b", QString()},
                {"gameRoomId", table->TheRoom().Id()},
                {"challengerDbId", sender.DbId()},
                {"prl", setup.potReward},
                {"jackpotWinTrickCount", 8},
                {"gameType", int(setup.gameType)},
                {"betAmount", setup.betAmount},
                {"isPrivate", setup.roomType == ROOM_TYPE::PRIVATE},
                {"finishMax", setup.finishMax},
                {"finishMin", setup.finishMin},
                {"place", place},
                {"level", int(sender.Number("level"))},
                {"finishType", setup.roundCount > 0 ? 1 : 0},
                {"roundCount", setup.roundCount}};
    }

    void Invite(Account& sender, const SFSObject& params) {
        Account* person = server.FindAccount(params.Require<int>("dbId"));
        const SFSObject challenge = Challenge(sender, params.Get<int>("place"));
        // An unknown id or a sender without a table ends the request silently. The person is not
        // checked against Strangers, so buddies can be asked this way too.
        if (person && challenge.Size() > 0) person->Push("receivechallenge", challenge);
    }

    void InviteEverybody(Account& sender, const SFSObject&) {
        // Built once, with place 0, and the same object goes to each stranger.
        const SFSObject challenge = Challenge(sender, 0);
        if (challenge.Size() == 0) return;
        for (Account* person : Strangers(sender)) person->Push("receivechallenge", challenge);
    }

    void Accept(Account& sender, const SFSObject& params) {
        // Runs the ordinary "joingame" command in the accepter's name, so this class holds no
        // joining rules of its own.
        server.RunCommand(sender, "joingame", {{"gameRoomId", params.Require<int>("gameRoomId")}});
    }
};

const RegisterFeature<ChallengesFeature> registration;

}  // namespace

}  // namespace tessel::devserver
