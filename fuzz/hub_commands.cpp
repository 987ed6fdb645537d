// Every command that the server may send, with any payload, reaches the hub of a signed-in app at an open table.
//
// An input is the command's name, a zero byte, and its parameters as the protocol encodes an object. A name that is
// not a server command stands for one of them, so that every input reaches some listener. "@" and an action's number
// sends a message of the protocol itself instead, such as a chat line or a user's variables, which reaches the hub as
// the client's event.

#include "devserver/Account.h"
#include "net/CommandRegistry.h"
#include "net/SFSObserver.h"
#include "platform/sfs/Codec.h"
#include "platform/sfs/Protocol.h"
#include "rig/AppRig.h"
#include "rig/FuzzedInput.h"

namespace {

using namespace tessel;
using namespace tessel::fuzz;

// One table of each family, in turn, one per rig.
constexpr std::array tables{GAME_TYPES::BIDDING, GAME_TYPES::PISTI_SOLO_CLASSIC, GAME_TYPES::OKEY_101,
                            GAME_TYPES::SPADES, GAME_TYPES::OKEY_CLASSIC};

/// What the server may say outside the extension, but for the messages that end the session.
constexpr std::array protocolActions{sfs::Action::JoinRoom,
                                     sfs::Action::CreateRoom,
                                     sfs::Action::GenericMessage,
                                     sfs::Action::SetRoomVariables,
                                     sfs::Action::SetUserVariables,
                                     sfs::Action::SubscribeRoomGroup,
                                     sfs::Action::UnsubscribeRoomGroup,
                                     sfs::Action::SpectatorToPlayer,
                                     sfs::Action::InitBuddyList,
                                     sfs::Action::AddBuddy,
                                     sfs::Action::RemoveBuddy,
                                     sfs::Action::SetBuddyVariables,
                                     sfs::Action::GoOnline,
                                     sfs::Action::UserEnterRoom,
                                     sfs::Action::UserLost,
                                     sfs::Action::RoomLost,
                                     sfs::Action::UserExitRoom};

QStringList ServerCommands() {
    const CommandRegistry& commands = SFSObserver::Instance().Commands();
    QStringList names = commands.ResponseNames();
    for (const QString& event : commands.ClientEvents()) names.removeAll(event);
    return names;
}

RigKeeper& Keeper() {
    static int rigs = 0;
    // Never destroyed: when the process ends, Qt has dropped what the app would need to close.
    static RigKeeper& keeper = *new RigKeeper([](AppRig& rig) { rig.SitDown(tables[rigs++ % tables.size()]); },
                                              [] { return AppRig::IsAt(Menus::GameTable); });
    return keeper;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedInput input(data, size);
    QString cmd = input.Text();
    sfs::SFSObject params;
    try {
        params = sfs::DecodeObject(input.Rest());
    } catch (const Error&) {
        // The connection refuses what does not decode, and the frame decoder's fuzzer covers that.
        return -1;
    }

    AppRig& rig = Keeper().Rig();
    if (cmd.startsWith('@')) {
        const uint code = cmd.mid(1).toUInt();
        const auto named = std::ranges::find(protocolActions, sfs::Action(code));
        rig.server.Player().Send(
            named != protocolActions.end() ? *named : protocolActions[code % protocolActions.size()], params);
    } else {
        static const QStringList commands = ServerCommands();
        if (!commands.contains(cmd)) cmd = commands[int(qHash(cmd) % quint64(commands.size()))];
        rig.server.Player().Push(cmd, params);
    }
    rig.Settle();
    return 0;
}
