/*
 * Registers the commands for getting into a room, packs the quick play data and reads the server's
 * refusal.
 */
#include "protocol/rooms/RoomRequests.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily roomEntry([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerGameCmds::FAIL_GAME_REQUEST, hub.OnFailGameRequestResponse);
    commands.AddEcho(ServerZoneCmds::QUICK_PLAY, hub.OnSendQuickPlay);
});

}  // namespace

SFSObject QuickPlayRequest::Params() const {
    SFSObject params;
    // A filter that is not set leaves its key out altogether, so the server gets neither an empty
    // groupId nor a made-up gameType.
    if (!groupId.isEmpty()) params.Put("groupId", groupId);
    if (gameType) params.Put("gameType", int(*gameType));
    return params;
}

void FailGameRequestResponse::Parse(const SFSObject& data) {
    errorMessage = ReadOr(data, "error", "unknown");
}

}  // namespace tessel
