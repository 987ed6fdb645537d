/*
 * Feeds the message hub with the server's commands, whole and spoilt, to show that bad input ends
 * in an Error at worst. Spoil derives broken variants from a good sample, Assault delivers them
 * one by one, and Delivers tells an abandoned message from a delivered one. After the broken ones
 * the good sample goes through the same hub, which shows that they left no lasting harm. The
 * commands come from the hub's own registry, so a newly registered one is included without being
 * named here.
 */
#include "net/CommandRegistry.h"
#include "platform/system/Error.h"
#include "protocol/batak/BatakResults.h"
#include "protocol/batak/BatakSnapshot.h"
#include "protocol/challenges/ChallengeReceiveManager.h"
#include "protocol/messages/MessagesFixture.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyResults.h"
#include "protocol/okey/OkeySnapshot.h"
#include "protocol/pisti/PistiMessages.h"
#include "protocol/teams/TeamViewModel.h"

namespace tessel {
namespace {

using sfs::SFSValue;

/// Every way to spoil one value of `value`, at any depth. Of a list only the first element is spoilt.
std::vector<SFSValue> Spoil(const SFSValue& value) {
    // Starts with an empty value and one of the wrong type: a number in place of text, text in
    // place of anything else. For an object with one number under "a" the result has five entries:
    // the empty value, "text", an empty object, and the object with "a" spoilt in two ways.
    std::vector<SFSValue> spoilt{SFSValue(), value.If<QString>() ? SFSValue(-7) : SFSValue("text")};
    if (value.If<std::vector<int>>()) spoilt.push_back(std::vector<int>());
    if (const SFSObject* object = value.If<SFSObject>()) {
        spoilt.push_back(SFSObject());
        for (const auto& [key, member] : *object) {
            // Spoils one member at a time in a copy, so the others stay good and reading gets as
            // far as the bad one.
            for (const SFSValue& bad : Spoil(member)) spoilt.push_back(SFSObject(*object).Put(key, bad));
        }
    }
    if (const SFSArray* list = value.If<SFSArray>(); list && list->Size() > 0) {
        spoilt.push_back(SFSArray());
        // The variant holds the spoilt element alone; the rest of the list is dropped, which keeps
        // the number of variants down.
        for (const SFSValue& bad : Spoil(list->At(0))) spoilt.push_back(SFSArray().Add(bad));
    }
    return spoilt;
}

class BadInputTest : public ModelsFixture {
protected:
    static QStringList ServerCommands() {
        QStringList commands = Hub().Commands().ResponseNames();
        // Names that the client raises itself are no messages of the server and are taken out.
        for (const QString& event : Hub().Commands().ClientEvents()) commands.removeAll(event);
        return commands;
    }

    /// Whether the message was delivered. Abandoning it with an Error is fine; any other exception fails the test.
    static bool Delivers(const QString& cmd, const SFSObject& params) {
        try {
            Hub().Dispatch(BaseEvent::ExtensionResponse(cmd, params));
            // Reached only if no handler threw. Exceptions other than Error pass through to the
            // test framework, which counts them as a failure.
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    void Assault(const QString& cmd, const SFSObject& sample) {
        SCOPED_TRACE(cmd.toStdString());
        // A message without any values comes first, whatever the sample holds.
        Delivers(cmd, {});
        for (const SFSValue& spoilt : Spoil(sample)) {
            // Parameters are always an object, so the variants that replace the whole sample by
            // something else are skipped.
            if (const SFSObject* params = spoilt.If<SFSObject>()) Delivers(cmd, *params);
        }
        // Drops what the bad messages logged, so the check below sees the good sample's lines
        // alone.
        Logged();
        // Without a sample there is no good message to check, and an empty one is allowed to fail.
        if (sample.Size() == 0) return;
        EXPECT_TRUE(Delivers(cmd, sample));
        EXPECT_EQ(Logged(), "");
    }

    template <class Family>
    void AssaultAs(const QString& cmd) {
        // Has to come before the assault, so that the command is read the way this family does.
        Hub().AddCustomController<Family>(cmd);
        Assault(cmd, MessageSamples().Require<SFSObject>(cmd));
    }
};

TEST_F(BadInputTest, EveryCommandOfTheServerIsRegistered) {
    // Changes with each command added or removed; adjust it along with the registry.
    EXPECT_EQ(ServerCommands().size(), 121);
    // Catches a sample whose command is misspelt or gone, which the other tests would pass over as
    // they walk the registry.
    for (const QString& cmd : MessageSamples().GetKeys())
        EXPECT_TRUE(ServerCommands().contains(cmd)) << qPrintable(cmd);
}

TEST_F(BadInputTest, EveryCommandIsReadBeforeAnyTableSaysHow) {
    SignIn();
    // Lives until the end of the test, so it is there while the messages are delivered.
    const ChallengeReceiveManager challenges;
    devserver::BareClient other(server);
    other.SignIn();
    SFSObject samples = MessageSamples();
    // The samples for these three are taken from what a second client receives at sign-in.
    for (const char* cmd : {"setgamesettings", "setaccountdata", "setnotifications"}) samples.Put(cmd, other.Take(cmd));

    for (const QString& cmd : ServerCommands()) {
        EXPECT_TRUE(Delivers(cmd, samples.Get<SFSObject>(cmd))) << qPrintable(cmd);
    }
    EXPECT_EQ(Logged(), "");
}

TEST_F(BadInputTest, NoCommandCrashesOnMissingOrMistypedValues) {
    SignIn();
    const ChallengeReceiveManager challenges;
    Account().Team();
    // These two are read as batak reads them here; the other families have their turn in the next
    // test.
    Hub().AddCustomController<batak::FinishRoundViewModel>("finishround");
    Hub().AddCustomController<batak::FinishGameViewModel>("finishgame");

    devserver::BareClient other(server);
    other.SignIn();
    SFSObject samples = MessageSamples();
    for (const char* cmd : {"setgamesettings", "setaccountdata", "setnotifications"}) samples.Put(cmd, other.Take(cmd));

    for (const QString& cmd : ServerCommands()) Assault(cmd, samples.Get<SFSObject>(cmd));
}

// Families share command names, so each line registers its own reader for the command and then
// repeats the whole assault with it.
TEST_F(BadInputTest, NorDoesAnyFamilysReadingOfThem) {
    AssaultAs<batak::AvailableMovesViewModel>("availablemoves");
    AssaultAs<batak::SyncGameStateViewModel>("syncgamestate");
    AssaultAs<pisti::AvailableMovesViewModel>("availablemoves");
    AssaultAs<pisti::DealCardsViewModel>("dealcards");
    AssaultAs<pisti::PlayCardViewModel>("playcard");
    AssaultAs<pisti::SyncGameStateViewModel>("syncgamestate");
    AssaultAs<pisti::FinishRoundViewModel>("finishround");
    AssaultAs<pisti::FinishGameViewModel>("finishgame");
    AssaultAs<okey::AvailableMovesViewModel>("availablemoves");
    AssaultAs<okey::DealCardsViewModel>("dealcards");
    AssaultAs<okey::PlayCardViewModel>("playcard");
    AssaultAs<okey::StartNewRoundViewModel>("startingnewround");
    AssaultAs<okey::SyncGameStateViewModel>("syncgamestate");
    AssaultAs<okey::FinishRoundViewModel>("finishround");
    AssaultAs<okey::FinishGameViewModel>("finishgame");
}

}  // namespace
}  // namespace tessel
