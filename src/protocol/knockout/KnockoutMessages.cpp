#include "protocol/knockout/KnockoutMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily knockout([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::JOIN_KNOCKOUT_QUEUE, hub.OnJoinKnockoutQueue);
    commands.AddResponse(ServerZoneCmds::LEAVE_KNOCKOUT_QUEUE, hub.OnLeaveKnockoutQueue);
    commands.AddResponse(ServerZoneCmds::KNOCKOUT_MATCHED, hub.OnKnockoutMatched);
    commands.AddEcho(ServerZoneCmds::DELETE_KNOCKOUT, hub.OnSendDeleteKnockout);
});

using Profile = KnockoutMatchedResponse::KnockOutProfileViewModel;

}  // namespace

void LeaveKnockoutQueueResponse::Parse(const SFSObject& data) {
    isSuccess = ReadOr(data, "isSuccess", false);
}

Profile Profile::From(const SFSObject& data) {
    return {
        .photoUrl = ReadOr<QString>(data, "profilePhoto"),
        .dbId = ReadOr(data, "dbId", 0),
        .name = ReadOr<QString>(data, "name"),
    };
}

void KnockoutMatchedResponse::Parse(const SFSObject& data) {
    profiles = SFSUtils::GetArray(data.Require<SFSArray>("profiles"), Profile::From);
}

void StartKnockoutResponse::Parse(const SFSObject& data) {
    betAmountIndex = ReadOr(data, "betAmountIndex", 0);
}

}  // namespace tessel
