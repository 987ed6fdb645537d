/*
 * Registers the echoes of three buddy commands and builds the parameters for muting, blocking,
 * reporting or forgiving a player.
 */
#include "protocol/buddies/BuddyRequests.h"

#include "net/CommandRegistry.h"

namespace tessel {
namespace {

const CommandFamily buddyEchoes([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEcho(ServerZoneCmds::CLEAR_NEW_BUDDIES, hub.OnClearNewBuddies);
    commands.AddEcho(ServerZoneCmds::SET_BUDDY_REQUEST_RESULT, hub.OnSetBuddyRequestResult);
    commands.AddEcho(ServerZoneCmds::BLOCK_USER, hub.OnBlockUnblockUser);
});

// Sends the enum's numbers, not its names: UnsuitableProfileName and Cheating give "2,10".
QString JoinNumbers(const std::vector<REPORT_REASONS>& reasons) {
    QStringList numbers;
    for (const REPORT_REASONS reason : reasons) numbers.append(QString::number(int(reason)));
    return numbers.join(',');
}

}  // namespace

SFSObject BlockUnblockUserRequest::Params() const {
    SFSObject params{{"dbId", dbId}, {"blockType", int(status)}};
    // A comment or reasons passed along with another status, such as MUTE, are left out of the
    // message.
    if (status == BLOCK_STATUS::REPORT) {
        params.Put("report", SFSObject{{"comment", comment}, {"checks", JoinNumbers(checks)}});
    }
    return params;
}

}  // namespace tessel
